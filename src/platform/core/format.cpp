/*
 * Turns numbers into text and back, and type information into readable names. FormatNumber chooses
 * between FormatFixed and FormatFloat, with ParseInt reading the digits after the 'F'.
 */
#include "platform/core/format.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace spud {
namespace {

void EraseAll(std::string& text, std::string_view unwanted) {
    for (size_t at = 0; (at = text.find(unwanted, at)) != std::string::npos;) text.erase(at, unwanted.size());
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // 1005 / 1000 is a hair below 1.005 in binary, yet it is a half and must round up.
    const double scaled = value * scale * (1 + 1e-14);
    // A float lies much further off: it is a half when it is the float nearest to one.
    const double below = std::trunc(scaled);
    const double half = below + std::copysign(0.5, value);
    const auto isNearestTo = [&](double exact) { return static_cast<float>(exact / scale) == value; };
    // 1.005f is really 1.00499999..., but is the float nearest to 1.005, so two decimals give
    // 1.01. The second test spares floats too coarse to tell: 16777216 at 0 decimals would
    // otherwise become 16777217.
    const double rounded = std::round(isNearestTo(half) && !isNearestTo(below) ? half : scaled);
    // Comparing with 0 also catches negative zero, so -0.04 at one decimal gives "0.0" and not
    // "-0.0".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded / scale, decimals);
}

std::string FormatFloat(float value) { return fmt::format("{:.7g}", value == 0 ? 0.0 : double{value}); }

std::string FormatNumber(float value, std::string_view format) {
    const auto decimals = format.starts_with('F') ? ParseInt(format.substr(1)) : std::nullopt;
    // "F" alone, "Fx" and "F-1" all fall back to the default format.
    return decimals && *decimals >= 0 ? FormatFixed(value, *decimals) : FormatFloat(value);
}

std::optional<int> ParseInt(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // from_chars takes no plus sign. In "+-5" the plus is kept, so that the parse fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The first test catches empty text and overflow, the second leftovers as in "12a".
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // ASCII letters only; other bytes, such as those of UTF-8 sequences, stay as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string TypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    // The demangler allocates with malloc, so free must release it; after a failure this is a
    // harmless free of null.
    std::free(demangled);
    for (const char* noise : {"spud::", "(anonymous namespace)::", "*"}) EraseAll(name, noise);
    return name;
}

}  // namespace spud
