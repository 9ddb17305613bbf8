/*
 * Turns the baked sprite files into Sprites and pixels. The constructor reads just the index,
 * which Get searches by name; LoadPixels separately decodes a picture of palette indices and
 * colours it cell by cell through ApplyPalette. LoadBakedBitmap also serves the typeface.
 */
#include "platform/render/sprite_atlas.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#include <fmt/format.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>

#include "platform/core/assets.h"

namespace spud {
namespace {

// The palette comes by value because it is padded here.
void ApplyPalette(const Bitmap& indices, BakedCell cell, std::vector<BakedColor> palette, Bitmap& bitmap) {
    if (cell.left + cell.width > indices.width || cell.top + cell.height > indices.height) {
        throw DataError("sprites.colors: does not match sprites.png; build the game again");
    }
    palette.resize(256);  // so that no index can be out of range
    for (int y = cell.top; y < cell.top + cell.height; ++y) {
        // Both bitmaps have the same width and height, so one offset serves both, times 4 for the
        // four channels.
        const size_t start = y * indices.width + cell.left;
        const uint8_t* from = &indices.pixels[start];
        uint8_t* to = &bitmap.pixels[start * 4];
        for (int x = 0; x < cell.width; ++x) std::memcpy(to + x * 4, &palette[from[x]], 4);
    }
}

}  // namespace

Bitmap LoadBakedBitmap(std::string_view path) {
    const std::string file = Assets().ReadBaked(path);
    Bitmap bitmap{.channels = 1};
    uint8_t* pixels =
        stbi_load_from_memory(reinterpret_cast<const uint8_t*>(file.data()), static_cast<int>(file.size()),
                              &bitmap.width, &bitmap.height, nullptr, 1);
    if (!pixels) throw DataError(fmt::format("{}: is damaged; build the game again", path));
    // Copies the pixels, so that the decoder's own buffer can be freed at once.
    bitmap.pixels.assign(pixels, pixels + bitmap.width * bitmap.height);
    stbi_image_free(pixels);
    return bitmap;
}

SpriteAtlas::SpriteAtlas() {
    const std::string index = Assets().ReadBaked("sprites.index");
    std::string_view bytes = index;
    sprites = ReadTable<BakedSprite>(bytes);
}

Sprite SpriteAtlas::Get(std::string_view name) const {
    // A binary search, which needs the baked index sorted by name. It stops at the first name not
    // below the wanted one, so equality is checked afterwards.
    const auto found = std::partition_point(sprites.begin(), sprites.end(),
                                            [name](const BakedSprite& sprite) { return sprite.Name() < name; });
    if (found == sprites.end() || found->Name() != name) {
        throw DataError(fmt::format("assets/sprites: there is no {}.svg", name));
    }
    const BakedArea& border = found->border;
    return {SpritePage::Atlas,
            ToRect(found->uv),
            {found->width, found->height},
            {border.left, border.bottom, border.right, border.top}};
}

Bitmap SpriteAtlas::LoadPixels() const {
    const Bitmap indices = LoadBakedBitmap("sprites.png");
    const std::string colors = Assets().ReadBaked("sprites.colors");
    std::string_view bytes = colors;
    // Starts as all zeros, so whatever no cell covers stays clear.
    Bitmap bitmap{indices.width, indices.height, 4, std::vector<uint8_t>(indices.pixels.size() * 4)};
    for (const BakedCell& cell : ReadTable<BakedCell>(bytes)) {
        // Each read moves on through bytes: the palettes follow the table of cells, one for each
        // cell and in the same order.
        ApplyPalette(indices, cell, ReadTable<BakedColor>(bytes), bitmap);
    }
    return bitmap;
}

}  // namespace spud
