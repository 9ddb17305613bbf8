/*
 * Tests the upgrade pads of the fryer and the cook: how a level is paid, when it takes effect,
 * what it costs next and how it is restored. Money put on a pad and the number of levels are
 * stored, and on opening the scene the effects are applied again from that number. The tests
 * compare the machine and the worker before and after a visit to see that buying and restoring
 * agree.
 */
#include "idle/building/upgrades.h"

#include "economy/pack_money_manager.h"
#include "idle/production/chicken_bucket_machine.h"
#include "idle/production/restaurant_components.h"
#include "idle/staff/worker.h"
#include "idle/staff/worker_companions.h"
#include "platform/animation/animator.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class UpgradesTest : public RestaurantTest {
protected:
    // Writes to the store only; the tests call Open themselves, so what is owned here is in place
    // when the scene reads it.
    void SetUp() override {
        OwnAllPads();
        Prefs().SetInt("WorkerBoughtKitchenWorker", 1);
    }

    static UpgradeAreaNew& PadOf(const std::string& owner) {
        return *Get(owner + "Upgrade").Get<UpgradeAreaNew>();
    }
    static ChickenBucketMachine& Fryer() { return *Restaurant().chickenBucketMachine1; }
    static Worker& Cook() { return *Get("KitchenWorker").Get<Worker>(); }
    static void Earn(float money) { PackMoneyManager::Instance()->IncreaseMoneyAndWrite(money, false); }
    /// All that the six effects change.
    static std::vector<float> Figures() {
        return {Fryer().processTime,
                Fryer().animator->speed,
                Fryer().limit,
                Cook().Speed(),
                Cook().collision->fillingTimeInSeconds,
                static_cast<float>(Cook().stack->maxObjectCountInHand)};
    }

    void StandOn(UpgradeAreaNew& pad) {
        // The limit is just over the half minute for which a pad rests. A failed assertion here
        // leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return pad.IsRunning(); }, 31));
        WalkTo(pad.Owner().Position());
    }
};

TEST_F(UpgradesTest, ALevelIsPaidAcrossVisitsAndThePadThenRestsForHalfAMinute) {
    Open();
    const float price = PadOf("FryerPad1").upgrades->CurrentUpgradeCost();
    const float processTime = Fryer().processTime;
    // Sets the wallet to 15 whatever it held before.
    Earn(15 - PackMoneyManager::Instance()->money);
    StandOn(PadOf("FryerPad1"));
    RunFor(1);
    OpenAgain();

    UpgradeAreaNew& pad = PadOf("FryerPad1");
    // 15 was already paid on the first visit, so giving the full price again must leave exactly 15
    // over once the level is bought.
    Earn(price);
    StandOn(pad);
    ASSERT_TRUE(RunUntil([&] { return !pad.IsRunning(); }, 2));
    EXPECT_FLOAT_EQ(Fryer().processTime, processTime - 0.2f);
    EXPECT_EQ(pad.description->GetText(), pad.upgrades->upgradeLevels[1].text);
    // Still within the rest, so the 15 stay in the wallet though the player has not moved. A
    // second later the pad runs again and takes them towards the next level.
    RunFor(29.5);
    EXPECT_EQ(PackMoneyManager::Instance()->money, 15);
    RunFor(1);
    EXPECT_EQ(pad.openedPart, 15);
}

TEST_F(UpgradesTest, AFreeLevelStillWantsMoneyInTheWallet) {
    Open();
    UpgradeAreaNew& pad = PadOf("FryerPad1");
    // With an empty wallet even a price of 0 buys nothing. A single coin lets the purchase through
    // and is not spent.
    pad.cost = 0;
    Earn(-PackMoneyManager::Instance()->money);
    StandOn(pad);
    RunFor(1);
    EXPECT_EQ(pad.upgrades->LevelsBought(), 0);

    Earn(1);
    RunFor(0.5);
    EXPECT_EQ(pad.upgrades->LevelsBought(), 1);
    EXPECT_EQ(PackMoneyManager::Instance()->money, 1);
}

TEST_F(UpgradesTest, AWorkersLevelIsKeptAndRepricedBeforeItsShotEnds) {
    Open();
    const float speed = Cook().Speed();
    UpgradeAreaNew& pad = PadOf("KitchenWorker");
    Earn(5000);
    StandOn(pad);
    ASSERT_TRUE(RunUntil([] { return Cook().upgradeCamera->IsActive(); }, 2));
    // The level and its new price are settled as soon as the shot starts, while the cook's speed
    // changes later. Reopening in between must therefore keep the level and apply its effect.
    EXPECT_EQ(pad.cost, pad.upgrades->upgradeLevels[1].cost);
    EXPECT_FALSE(Registry().joystickCanvas->IsActive());
    EXPECT_EQ(Cook().Speed(), speed);

    OpenAgain();
    EXPECT_EQ(PadOf("KitchenWorker").upgrades->LevelsBought(), 1);
    EXPECT_GT(Cook().Speed(), speed);
}

TEST_F(UpgradesTest, ARestoreEqualsThePurchasesAndEveryEffectStopsAtItsBound) {
    Open();
    // The rounds add up to 2, 5 and 10 levels, the last far enough to reach the bounds.
    for (const int purchases : {2, 3, 5}) {
        for (int i = 0; i < purchases; ++i) {
            for (const char* owner : {"FryerPad1", "KitchenWorker"}) PadOf(owner).upgrades->Upgrade();
            // Lets the shots and their delayed effects finish before the figures are read or the
            // next level is bought.
            RunFor(5);
        }
        EXPECT_TRUE(Registry().joystickCanvas->IsActive());
        const std::vector<float> bought = Figures();
        OpenAgain();
        EXPECT_EQ(Figures(), bought);
    }
    EXPECT_THAT(Figures(),
                testing::ElementsAre(Fryer().minimumProcessTime, 2, Fryer().maximumLimit, Cook().maximumSpeed,
                                     Cook().minimumFillingImageTime, Cook().maximumHandStack));
}

TEST_F(UpgradesTest, PastTheLastLevelThePriceRisesUpToACap) {
    Open();
    Upgrades& upgrades = *PadOf("FryerPad1").upgrades;
    upgrades.upgradeLevels = {{{}, "A", 100}, {{}, "B", 200}, {{}, "C", 300}};
    upgrades.increasePrice = 500;
    // Stored levels count from 0, so 2 is still the last entry at 300. Level 3 adds 3 * 500 for
    // 1800; level 9 would add 4500 but stops at 3000, for 3300. A negative or absurdly high stored
    // level is treated as the first.
    const struct {
        int stored;
        float cost;
        const char* text;
    } cases[] = {
        {2, 300, "C"}, {3, 1800, "Level 3"}, {9, 3300, "Level 9"}, {-1, 100, "A"}, {2'000'000'000, 100, "A"}};
    for (const auto& expected : cases) {
        Prefs().SetInt(upgrades.UpgradeLevelSave(), expected.stored);
        EXPECT_EQ(upgrades.CurrentUpgradeCost(), expected.cost);
        EXPECT_EQ(upgrades.CurrentUpgradeText(), expected.text);
    }
}

}  // namespace
}  // namespace spud
