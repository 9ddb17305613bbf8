#pragma once

// Numbers as text and back. Nothing here depends on the locale.

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace spud {

/// A fixed number of decimals; halves round away from zero.
std::string FormatFixed(double value, int decimals);
/// The shortest text of at most 7 significant digits: "500", "2.5".
std::string FormatFloat(float value);
/// By a format name: "F0", "F1" and so on are fixed; anything else is the default float format.
std::string FormatNumber(float value, std::string_view format);

/// A whole number with an optional sign and surrounding spaces; nothing if it is anything else or too large.
std::optional<int> ParseInt(std::string_view text);
std::string ToLower(std::string_view text);
/// The name of a class as the source spells it, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace spud
