/*
 * Sets up a restaurant visit: pads are written to the store before the boot, and buckets are
 * handed over during play. Open and OpenAgain differ in how they boot but share GoIn, which loads
 * the restaurant whichever scene the boot ended in.
 */
#include "support/restaurant_test.h"

#include "content/restaurant/service_data.h"
#include "idle/production/pool.h"
#include "idle/production/restaurant_components.h"
#include "platform/core/data_file.h"
#include "platform/storage/store.h"
#include "playtest/stick_walker.h"
#include "shell/scene_names.h"

namespace spud {

void RestaurantTest::OwnPads(std::initializer_list<std::string> names) {
    for (const std::string& name : names) Prefs().SetFloat("IsBought" + name, 1e6f);
}

void RestaurantTest::OwnAllPads() {
    // Read from the game's own data, so a pad added there is owned here too.
    for (const PadData& pad : PadData::ReadChain(DataNode::Load("restaurant/unlock_chain.toml")))
        OwnPads({pad.name});
}

void RestaurantTest::CarryBuckets(int count) {
    for (int i = 0; i < count; ++i)
        Hands().TakeObjectToHand(Restaurant().potatoBucketPool->SpawnAndGetObject(PlayerObject().Position()));
    // Lets the buckets settle after all were handed over in the same frame: 24 frames at the
    // default rate of 60.
    RunFor(0.4);
}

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
