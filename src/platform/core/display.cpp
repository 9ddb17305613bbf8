/*
 * Fits the fixed-width game screen into the device's surface, and maps pointer positions back
 * through the viewport that Resize last computed.
 */
#include "platform/core/display.h"

#include <algorithm>

namespace spud {

void Display::Resize(Vec2 surfacePixels, float topInset, float bottomInset) {
    // At least one pixel each way, as both are divided by or scaled from below.
    surface = glm::max(surfacePixels, Vec2{1});
    size.y = std::clamp(kScreenWidth * surface.y / surface.x, kMinScreenHeight, kMaxScreenHeight);

    const float pixelsPerUnit = std::min(surface.x / size.x, surface.y / size.y);
    const Vec2 shown = glm::max(glm::round(size * pixelsPerUnit), Vec2{1});
    // A 1920x1920 surface shows 1080x1920, so the viewport starts at x = 420.
    viewport.min = glm::floor((surface - shown) * 0.5f);
    viewport.max = viewport.min + shown;

    const auto covered = [&](float inset) { return std::max(0.0f, inset - viewport.min.y) / pixelsPerUnit; };
    safeArea = {{0, covered(bottomInset)}, {size.x, size.y - covered(topInset)}};
}

Vec2 Display::ToScreenPoint(Vec2 surfacePoint) const {
    const Vec2 fromBottom{surfacePoint.x, surface.y - surfacePoint.y};
    return (fromBottom - viewport.min) / viewport.Size() * size;
}

}  // namespace spud
