/*
 * Keeps all entries in memory and writes them out as one whole text. Reads and writes touch only
 * the map; a write that alters something sets `changed`, and a later Commit formats the whole map
 * and hands it to the medium. FinishFrame spaces those commits out, while Flush commits at once
 * and waits.
 */
#include "platform/storage/store.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/log.h"
#include "platform/storage/save_format.h"
#include "platform/storage/save_medium.h"

namespace spud {
namespace {

/// Seconds. Money changes in every frame of a payout; this spares the disk and leaves it the rest of the
/// quarter second.
constexpr double kCommitInterval = 0.1;

}  // namespace

// The answer tells the medium whether to offer its next copy. A refused text leaves the entries
// untouched, so with no sound copy the store starts empty.
Store::Store(SaveMedium& medium) : medium(medium) {
    medium.Load([this](std::string_view text) {
        std::optional<Entries> loaded = ParseSave(text);
        if (loaded) entries = std::move(*loaded);
        return loaded.has_value();
    });
}

template <class T>
const T* Store::Find(std::string_view key) const {
    const auto found = entries.find(key);
    // get_if gives null for a value of another type, which the getters treat like a missing key.
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T, class Given>
void Store::Set(std::string_view key, Given value) {
    const T* held = Find<T>(key);
    // Writing the same value again causes no save. A value of another type is not found above and
    // gets replaced.
    if (held && *held == value) return;
    auto found = entries.find(key);
    if (found == entries.end()) found = entries.emplace(key, Value{}).first;
    found->second = T(value);
    changed = true;
}

bool Store::Has(std::string_view key) const { return entries.find(key) != entries.end(); }

int Store::GetInt(std::string_view key, int fallback) const {
    const int* held = Find<int>(key);
    return held ? *held : fallback;
}

int Store::GetInt(std::string_view key, int fallback, int min, int max) const {
    const int value = GetInt(key, fallback);
    // The fallback itself is not held to the range: with fallback 0 and range 1 to 5, a missing
    // key gives 0.
    return value >= min && value <= max ? value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const float* held = Find<float>(key);
    return held ? *held : fallback;
}

float Store::GetFloat(std::string_view key, float fallback, float min, float max) const {
    const float value = GetFloat(key, fallback);
    return value >= min && value <= max ? value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* held = Find<std::string>(key);
    return held ? *held : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) { Set<int>(key, value); }

void Store::SetFloat(std::string_view key, float value) {
    // JSON has no spelling for infinity or NaN, so such a value would be lost on the next load.
    if (!std::isfinite(value)) return LogWarning(fmt::format("Refused to store {} as \"{}\"", value, key));
    Set<float>(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) { Set<std::string>(key, value); }

void Store::EnsureInt(std::string_view key, int value) {
    // A key that holds another type counts as present and is left alone.
    if (!Has(key)) SetInt(key, value);
}

void Store::Remove(std::string_view key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return;
    entries.erase(found);
    changed = true;
}

void Store::FinishFrame(double realSeconds) {
    // Runs on below zero while nothing changes, so the first change after a quiet spell is saved
    // at the end of its own frame. In a steady payout with frames of 0.03 s, the 0.1 s run out on
    // the fourth.
    secondsUntilCommit -= realSeconds;
    if (secondsUntilCommit <= 0) Commit();
    ReportProblems();
}

void Store::Commit() {
    if (!changed) return;
    medium.Save(FormatSave(entries));
    changed = false;
    secondsUntilCommit = kCommitInterval;
}

void Store::Flush() {
    Commit();
    // Needed even when nothing changed, as an earlier commit may still be on its way.
    medium.Flush();
    ReportProblems();
}

void Store::ReportProblems() {
    for (const std::string& problem : medium.TakeProblems()) LogWarning(problem);
}

}  // namespace spud
