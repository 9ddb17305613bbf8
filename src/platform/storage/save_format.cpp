/*
 * Converts the store's entries to JSON text and back. Entries are sorted into one section for each
 * type, and the variant's index picks the section in both directions. Reading is strict about the
 * shape, where any mismatch refuses the whole text, but lenient about single numbers, which are
 * dropped alone.
 */
#include "platform/storage/save_format.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace spud {
namespace {

using Json = nlohmann::json;

constexpr int kVersion = 1;
/// In the order of Store::Value's alternatives.
constexpr const char* kSections[] = {"ints", "floats", "strings"};

// Adds one section to `entries`. Since emplace keeps what is there, a key found in two sections
// keeps the value of the one read first.
template <class T>
bool ReadSection(const Json& save, Store::Entries& entries) {
    const auto section = save.find(kSections[Store::Value(T{}).index()]);
    if (section == save.end() || !section->is_object()) return false;
    for (auto item = section->begin(); item != section->end(); ++item) {
        const Json& value = *item;
        if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) return false;
            entries.emplace(item.key(), value.get<std::string>());
        } else if (value.is_number()) {
            // A double holds each 32-bit int exactly, so the range can be tested before the cast.
            // As an int, 7.0 is kept as 7, while 1.5 and 3000000000 are left out.
            const auto number = value.get<double>();
            const bool fits = number >= std::numeric_limits<T>::lowest() &&
                              number <= std::numeric_limits<T>::max() &&
                              (std::is_same_v<T, float> || number == std::floor(number));
            if (fits) entries.emplace(item.key(), static_cast<T>(number));
        } else if (!value.is_null()) {  // null is how JSON writers spell a number that is not finite
            return false;
        }
    }
    return true;
}

}  // namespace

std::string FormatSave(const Store::Entries& entries) {
    Json save{{"version", kVersion}};
    // Empty sections are written too, because ReadSection refuses a save that lacks one.
    for (const char* section : kSections) save[section] = Json::object();
    for (const auto& [key, value] : entries) {
        Json& slot = save[kSections[value.index()]][key];
        std::visit([&slot](const auto& held) { slot = held; }, value);
    }
    // One text that is not UTF-8 must not stop everything else from being saved.
    return save.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::optional<Store::Entries> ParseSave(std::string_view text) {
    // With exceptions off, broken text yields a discarded value in which find() finds nothing, so
    // it fails the version test below.
    const Json save = Json::parse(text, nullptr, false);
    const auto version = save.find("version");
    Store::Entries entries;
    const bool sound = version != save.end() && *version == kVersion && ReadSection<int>(save, entries) &&
                       ReadSection<float>(save, entries) && ReadSection<std::string>(save, entries);
    if (!sound) return std::nullopt;
    return entries;
}

}  // namespace spud
