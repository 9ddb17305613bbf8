/*
 * Covers the star level, which rises as star icons land, and the pads that stay locked until a
 * level is reached. Points are granted through IncreaseExp or by opening a pad, take time to
 * arrive, and are settled early if the scene ends. The tests therefore wait before they read the
 * bar or the store.
 */
#include "idle/building/star_manager.h"

#include "idle/building/buy_new_thing.h"
#include "idle/building/buy_with_options.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "shell/scene_names.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class StarTest : public RestaurantTest {
protected:
    static StarManager& Stars() { return *StarManager::Instance(); }
    static std::string Bar() { return Stars().levelUI->GetText() + ": " + Stars().expUI->GetText(); }
};

TEST_F(StarTest, PointsCountAsTheyLandAndCarryOverToTheNextLevel) {
    // A level below the first is raised to 1, which is why the first award ends at level 2.
    Prefs().SetInt("StarLevel", -3);
    Open();
    Stars().levels = {{3, {}}, {4, {}}};
    int levelsGained = 0;
    StarManager::starGained.Subscribe(*this, [&] { ++levelsGained; });

    // 5 points fill the 3 of level 1 and carry 2 over into level 2, but only once they land,
    // between 1 and 1.5 s.
    Stars().IncreaseExp(5, Vec3{0});
    RunFor(1);
    EXPECT_EQ(levelsGained, 0);
    RunFor(0.5);
    EXPECT_EQ(Bar(), "2: 2 / 4");

    // More than there are icons, and past the end of the table.
    const size_t icons = Stars().stars.size();
    // The last entry repeats beyond the table: 2 + 41 = 43 points buy ten levels at 4 each and
    // leave 3, so level 2 becomes 12. With the first gain that makes 11 signals. The icons are
    // shared out again rather than added to.
    Stars().IncreaseExp(41, Vec3{0});
    RunFor(4);
    EXPECT_EQ(Bar(), "12: 3 / 4");
    EXPECT_EQ(levelsGained, 11);
    EXPECT_EQ(Stars().stars.size(), icons);
}

TEST_F(StarTest, StarsInFlightCountOnceWhenTheGameIsClosedOrTheSceneLeft) {
    Open();
    Get("CounterPad").Get<BuyNewThing>()->OpenWithRV();
    // Read now, because reopening replaces the pad. The wait after reopening would show a grant
    // that was made a second time.
    const int granted = Get("CounterPad").Get<BuyNewThingStarValue>()->expToEarn;
    OpenAgain();
    RunFor(2);
    EXPECT_EQ(Prefs().GetInt("StarLevelExp"), granted);

    Stars().IncreaseExp(1, Vec3{0});
    Enter(kRestaurantBuildIndex);
    RunFor(2);
    EXPECT_EQ(Prefs().GetInt("StarLevelExp"), granted + 1);
}

TEST_F(StarTest, ALockedPadTakesNoMoneyUntilItsLevelIsReached) {
    OwnPads({"CounterPad", "FryerPad1", "TablePad1", "TablePad2", "TablePad3"});
    Prefs().SetFloat("Money", 10000);
    Open();
    const BuyNewThing& pad = *Get("FryerPad2").Get<BuyNewThing>();
    const BuyNewThingStarValue& gate = *pad.Owner().Get<BuyNewThingStarValue>();
    // The player stands on the pad with plenty of money, so only the level can keep the opened
    // part at 0.
    WalkTo(pad.Owner().Position());
    RunFor(2);
    EXPECT_TRUE(gate.starUI->IsActive());
    EXPECT_EQ(gate.needStarUI->GetText(), std::to_string(gate.needStarLevel));
    EXPECT_EQ(pad.OpenedPart(), 0);

    Stars().IncreaseExp(15, Vec3{0});  // from level 1 to 3
    ASSERT_TRUE(RunUntil([&] { return pad.IsPaid(); }, 5));
    EXPECT_FALSE(gate.starUI->IsActive());

    // Once its variant is chosen it is bought, and the levels that follow leave it be.
    ASSERT_TRUE(RunUntil([] { return BuyWithOptions::Instance()->upgradeCanvas->IsActive(); }, 3));
    RunFor(1);
    finger->Tap(*BuyWithOptions::Instance()->upgradeCanvas->Find("SafeArea/Window/Option1"));
    ASSERT_TRUE(RunUntil([&] { return gate.IsBought(); }, 12));
    // More levels make the gate look at its pad again, and it must not bring back the canvas or
    // the lock of a pad already bought.
    Stars().IncreaseExp(30, Vec3{0});
    RunFor(3);
    EXPECT_FALSE(pad.canvas->IsActive());
    EXPECT_FALSE(gate.starUI->IsActive());
}

}  // namespace
}  // namespace spud
