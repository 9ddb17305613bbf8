#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/color.h"
#include "platform/core/math.h"

namespace spud {

/// A value in a TOML file that remembers where it stands. Every reading checks type and range, and refuses
/// with a DataError such as "assets/shop.toml:12: 'price' must be a number from 0 to 1000000".
class DataNode {
public:
    /// Reads and parses a file under `assets/`.
    static DataNode Load(std::string_view path);

    /// The member of a table; it must be there.
    const DataNode& operator[](std::string_view key) const;
    /// The member of a table, or null.
    const DataNode* Find(std::string_view key) const;
    /// Refuses any other member, so that a misspelt key is not silently ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    const std::vector<DataNode>& Members() const;
    const std::vector<DataNode>& Items() const;
    const std::string& Key() const { return key; }

    bool Bool() const;
    int Int(int min, int max) const;
    float Float(float min, float max) const;
    const std::string& String() const;
    /// From "#RRGGBB".
    Color AsColor() const;
    /// From [x, y].
    Vec2 AsVec2() const;
    /// The position of this text among `names`.
    int Choice(std::initializer_list<std::string_view> names) const;

    bool BoolOr(std::string_view member, bool fallback) const;
    int IntOr(std::string_view member, int fallback, int min, int max) const;
    float FloatOr(std::string_view member, float fallback, float min, float max) const;
    std::string StringOr(std::string_view member, std::string_view fallback) const;

    /// Refuses this value for a reason of the caller's, such as "must not be empty".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend struct DataNodeReader;
    enum class Kind { Value, Array, Table };

    std::string file;
    std::string key;
    int line = 1;
    Kind kind = Kind::Value;
    std::variant<std::monostate, bool, int64_t, double, std::string> value;
    std::vector<DataNode> children;
};

}  // namespace spud
