/*
 * Checks that surfaces of two shapes map onto a reference screen 1080 wide whose y counts upwards,
 * while surface y counts downwards.
 */
#include "platform/core/display.h"

#include "support/runtime_test.h"

namespace spud {
namespace {

TEST(Display, MapsAnySurfaceToReferencePixels) {
    Display display;
    // The scale is 2, so the insets become 2400 - 2 * 50 = 2300 at the top and 2 * 20 = 40 at the
    // bottom.
    display.Resize({540, 1200}, 50, 20);
    EXPECT_THAT(display.Size(), IsNear(Vec2{1080, 2400}));
    EXPECT_THAT(display.ToScreenPoint({0, 0}), IsNear(Vec2{0, 2400}));
    EXPECT_EQ(display.SafeArea(), (Rect{{0, 40}, {1080, 2300}}));

    display.Resize({1540, 960});
    EXPECT_EQ(display.Viewport(), (Rect{{500, 0}, {1040, 960}}));
    EXPECT_THAT(display.ToScreenPoint({1040, 960}), IsNear(Vec2{1080, 0}));
}

}  // namespace
}  // namespace spud
