#include "platform/ui/image.h"

#include "platform/ui/painter.h"

namespace spud {

namespace {

OverlaySource SourceOf(const Sprite& sprite) {
    if (!sprite) return OverlaySource::Solid;
    return sprite.page == SpritePage::Atlas ? OverlaySource::Atlas : OverlaySource::Portraits;
}

/// The largest factor, up to `wanted`, by which `size` fits into `room`.
float ScaleToFit(Vec2 size, Vec2 room, float wanted) {
    for (int axis = 0; axis < 2; ++axis) {
        if (size[axis] > 0) wanted = std::min(wanted, room[axis] / size[axis]);
    }
    return wanted;
}

Rect Fitted(Vec2 size, Rect room) {
    const Vec2 half = size * ScaleToFit(size, room.Size(), kInfinity) * 0.5f;
    return {room.Center() - half, room.Center() + half};
}

Rect LeftPart(Rect rect, float share) {
    return {rect.min, {glm::mix(rect.min.x, rect.max.x, share), rect.max.y}};
}

/// The corners of the nine slices, along the diagonal.
std::array<Vec2, 4> SliceStops(Rect rect, Vec2 low, Vec2 high) {
    return {rect.min, rect.min + low, rect.max - high, rect.max};
}

void PaintSliced(Painter& painter, const Sprite& sprite, Rect rect, float borderScale, float fill) {
    const Vec2 low{sprite.border.x, sprite.border.y};
    const Vec2 high{sprite.border.z, sprite.border.w};
    // Where the borders do not fit, both axes shrink alike, so round corners stay round.
    const float scale = ScaleToFit(low + high, rect.Size(), borderScale);
    // A bar is drawn shorter rather than cut off, and so keeps both its ends.
    Rect filled = LeftPart(rect, fill);
    const float drawn = ScaleToFit(low + high, filled.Size(), scale);
    // Shorter than its two ends it shrinks to a dot, which stays inside a round track.
    const float inset = (low.y + high.y) * (scale - drawn) * 0.5f;
    filled.min.y += inset;
    filled.max.y -= inset;

    const Vec2 toUv = sprite.uv.Size() / sprite.size;
    const auto at = SliceStops(filled, low * drawn, high * drawn);
    const auto uv = SliceStops(sprite.uv, low * toUv, high * toUv);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            painter.Quad({{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}},
                         {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}});
        }
    }
}

/// Where a clock's hand meets the edge of the unit square.
Vec2 HandTip(float turns) {
    const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

void PaintRadial(Painter& painter, Rect rect, Rect uv, float fill) {
    constexpr float kWedge = 0.125f;  // of a turn; none of these reaches round a corner
    for (float from = 0; from < fill; from += kWedge) {
        painter.Triangle(rect, uv, {Vec2{0.5f}, HandTip(from), HandTip(std::min(from + kWedge, fill))});
    }
}

}  // namespace

void Image::Paint(Painter& painter, Rect rect) const {
    painter.SetBrush({SourceOf(sprite), color});
    const bool hasSize = sprite.size.x > 0 && sprite.size.y > 0;
    if (type == ImageType::Fitted && hasSize) rect = Fitted(sprite.size, rect);

    if (fillMethod == FillMethod::Radial && fill < 1) {
        PaintRadial(painter, rect, sprite.uv, fill);
    } else if (type == ImageType::Sliced && hasSize) {
        PaintSliced(painter, sprite, rect, 1 / pixelsPerUnitMultiplier, fill);
    } else {
        painter.Quad(LeftPart(rect, fill), LeftPart(sprite.uv, fill));
    }
}

}  // namespace spud
