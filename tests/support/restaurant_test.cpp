#include "support/restaurant_test.h"

#include "playtest/stick_walker.h"
#include "shell/scene_names.h"

namespace spud {

void RestaurantTest::Open() {
    Boot();
    GoIn();
}

void RestaurantTest::OpenAgain() {
    Reopen();
    GoIn();
}

void RestaurantTest::GoIn() {
    Enter(kRestaurantBuildIndex);
    ASSERT_TRUE(RunUntil([] { return Registry().joystickCanvas->IsActive(); }, 10));
}

void RestaurantTest::WalkTo(Vec3 point) { StickWalker(*finger).WalkTo(point); }

}  // namespace spud
