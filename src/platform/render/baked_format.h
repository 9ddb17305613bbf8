#pragma once

// The index files that tools/bake writes and the game reads. Each is a run of tables: a count, then that
// many records as they lie in memory. Keep this header free of our others, or every edit bakes anew.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace spud {

struct BakedArea {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// sprites.index is one table of these, sorted by name. Lengths are reference pixels.
struct BakedSprite {
    char name[48] = {};
    BakedArea uv;
    BakedArea border;
    float width = 0, height = 0;

    std::string_view Name() const { return name; }
};

// To keep the download small, sprites.png has one byte to a pixel and each sprite a palette of its own.
// sprites.colors has a table of the cells, and then for each cell a table of its colours.

/// Pixels of the sheet from its top left, the margin around the picture included.
struct BakedCell {
    int32_t left = 0, top = 0, width = 0, height = 0;
};

using BakedColor = std::array<uint8_t, 4>;  ///< RGBA, premultiplied

// typeface.index has one table of each of the following. Lengths are shares of the font size.

inline constexpr float kBakedSpread = 0.25f;

struct BakedMetrics {
    float capHeight = 0;
};

/// Sorted by code.
struct BakedGlyph {
    char32_t code = 0;
    float advance = 0;
    BakedArea box;  ///< from the pen on the baseline, the field's spread included
    BakedArea uv;
};

/// Sorted by key.
struct BakedKerning {
    uint32_t key = 0;
    float shift = 0;
};

constexpr uint32_t KerningKey(char32_t first, char32_t second) { return first << 16 | second; }

template <class Record>
std::string WriteTable(const std::vector<Record>& records) {
    const auto count = static_cast<uint32_t>(records.size());
    return std::string(reinterpret_cast<const char*>(&count), sizeof count)
        .append(reinterpret_cast<const char*>(records.data()), count * sizeof(Record));
}

/// Takes one table off the front of `bytes`.
template <class Record>
std::vector<Record> ReadTable(std::string_view& bytes) {
    uint32_t count = 0;
    const size_t start = bytes.copy(reinterpret_cast<char*>(&count), sizeof count);
    if (start < sizeof count || count > (bytes.size() - start) / sizeof(Record)) {
        throw std::runtime_error("A baked index is cut short; build the game again");
    }
    std::vector<Record> records(count);
    bytes.remove_prefix(start);
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(records.data()), count * sizeof(Record)));
    return records;
}

}  // namespace spud
