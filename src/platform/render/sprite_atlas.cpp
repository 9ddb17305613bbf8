#include "platform/render/sprite_atlas.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#include <fmt/format.h>
#include <stb/stb_image.h>

#include <algorithm>

#include "platform/core/assets.h"

namespace spud {

Bitmap LoadBakedBitmap(std::string_view path) {
    const std::string file = Assets().ReadBaked(path);
    Bitmap bitmap{.channels = 1};
    uint8_t* pixels =
        stbi_load_from_memory(reinterpret_cast<const uint8_t*>(file.data()), static_cast<int>(file.size()),
                              &bitmap.width, &bitmap.height, nullptr, 1);
    if (!pixels) throw DataError(fmt::format("{}: is damaged; build the game again", path));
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
    Bitmap bitmap{indices.width, indices.height, 4, std::vector<uint8_t>(indices.pixels.size() * 4)};
    for (const BakedCell& cell : ReadTable<BakedCell>(bytes)) {
        const std::vector<BakedColor> palette = ReadTable<BakedColor>(bytes);
        for (int y = cell.top; y < cell.top + cell.height; ++y) {
            const size_t start = y * bitmap.width + cell.left;
            for (size_t i = start; i < start + cell.width; ++i) {
                const BakedColor& color = palette.at(indices.pixels.at(i));
                std::copy(color.begin(), color.end(), &bitmap.pixels[i * 4]);
            }
        }
    }
    return bitmap;
}

}  // namespace spud
