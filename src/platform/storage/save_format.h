#pragma once

// The text of a save: {"version": 1, "ints": {}, "floats": {}, "strings": {}}.

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/store.h"

namespace spud {

std::string FormatSave(const Store::Entries& entries);
/// Nothing for a text of any other shape. A number that its type cannot hold is left out, so that its key
/// reads as the default without costing the player all the others.
std::optional<Store::Entries> ParseSave(std::string_view text);

}  // namespace spud
