#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/baked_format.h"

namespace spud {

/// Rows run from the top.
struct Picture {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<uint8_t> pixels;

    Picture(int width, int height, int channels)
        : width(width), height(height), channels(channels), pixels(width * height * channels) {}
    uint8_t* At(int x, int y) { return &pixels[(y * width + x) * channels]; }
    const uint8_t* At(int x, int y) const { return &pixels[(y * width + x) * channels]; }
};

/// Many pictures of one channel on one.
struct Sheet {
    Picture picture;
    std::vector<BakedArea> areas;  ///< in the order given
    std::vector<BakedCell> cells;
};

/// Each picture stands on a grid of `margin` pixels, with its edge repeated that far outwards, so that
/// filtering and the first mipmaps never mix in a neighbour. The sheet is only as high as it needs to be.
/// Nothing comes back when they do not fit.
std::optional<Sheet> PackSheet(const std::vector<Picture>& pictures, int width, int maxHeight, int margin);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& contents);
/// Whether neighbouring bytes tend to be near in value, which decides how they compress best.
enum class Values { Smooth, Indices };
/// For a picture of one channel.
void WritePng(const std::string& path, const Picture& picture, Values values);

}  // namespace spud
