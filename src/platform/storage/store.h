#pragma once

#include <string>
#include <string_view>

#include "platform/core/ambient.h"

namespace spud {

/// The player's progress and settings, by key. A key has one type, and reading it as another gives the
/// fallback. A write can be read back at once and reaches the disk within 0.25 s.
class Store : public Ambient<Store> {
public:
    bool Has(std::string_view key) const;

    int GetInt(std::string_view key, int fallback = 0) const;
    /// Also the fallback for a stored value outside [min, max].
    int GetInt(std::string_view key, int fallback, int min, int max) const;
    /// Never infinite or not a number.
    float GetFloat(std::string_view key, float fallback = 0) const;
    float GetFloat(std::string_view key, float fallback, float min, float max) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    /// Stores `value` only when the key is missing.
    void EnsureInt(std::string_view key, int value);
    void Remove(std::string_view key);
};

inline Store& Prefs() { return Store::Current(); }

}  // namespace spud
