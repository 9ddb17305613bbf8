#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/render/baked_format.h"
#include "platform/render/sprite.h"

namespace spud {

/// Rows run from the top, and the top row is at v = 0.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> pixels;
};

/// Decodes a PNG of one channel that the build baked.
Bitmap LoadBakedBitmap(std::string_view path);

inline Rect ToRect(const BakedArea& area) { return {{area.left, area.bottom}, {area.right, area.top}}; }

/// The sprites that the build baked from assets/sprites/**/NAME.svg.
class SpriteAtlas : public Ambient<SpriteAtlas> {
public:
    SpriteAtlas();

    /// Throws a DataError for an unknown name.
    Sprite Get(std::string_view name) const;
    /// Decodes the picture: RGBA with premultiplied alpha. Only the renderer needs it.
    Bitmap LoadPixels() const;

private:
    std::vector<BakedSprite> sprites;
};

inline Sprite SpriteNamed(std::string_view name) { return SpriteAtlas::Current().Get(name); }

}  // namespace spud
