#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/ambient.h"

namespace spud {

class SaveMedium;

/// The player's progress and settings, by key. A key has one type, and reading it as another gives the
/// fallback. A write can be read back at once and reaches the disk within 0.25 s.
class Store : public Ambient<Store> {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// Loads the newest sound save that the medium has.
    explicit Store(SaveMedium& medium);

    bool Has(std::string_view key) const;

    int GetInt(std::string_view key, int fallback = 0) const;
    /// Also the fallback for a stored value outside [min, max].
    int GetInt(std::string_view key, int fallback, int min, int max) const;
    /// Never infinite or not a number.
    float GetFloat(std::string_view key, float fallback = 0) const;
    float GetFloat(std::string_view key, float fallback, float min, float max) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    /// A value that is not finite is refused, and the key keeps what it had.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    /// Stores `value` only when the key is missing.
    void EnsureInt(std::string_view key, int value);
    void Remove(std::string_view key);

    const Entries& All() const { return entries; }

    // Only between frames, so that a charge and its purchase are never saved apart.

    /// Commits, unless the last commit was only a moment ago.
    void FinishFrame(double realSeconds);
    /// Hands the changes to the medium, without waiting for it.
    void Commit();
    /// Commits, and waits until the medium has written it.
    void Flush();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    template <class T, class Given>
    void Set(std::string_view key, Given value);
    void ReportProblems();

    SaveMedium& medium;
    Entries entries;
    double secondsUntilCommit = 0;
    bool changed = false;
};

inline Store& Prefs() { return Store::Current(); }

}  // namespace spud
