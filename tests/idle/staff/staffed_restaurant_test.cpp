/*
 * Lets an automatic player run a fully built restaurant for a long time and checks that it neither
 * stalls nor fills up with objects, and that staff and upgrades get bought. Stored values are set
 * before opening, so that the restaurant starts from them. After that the pilot acts through the
 * finger, while the tests only watch.
 */
#include "economy/gem_manager.h"
#include "idle/building/upgrades.h"
#include "idle/customers/line.h"
#include "idle/production/restaurant_components.h"
#include "idle/staff/worker.h"
#include "platform/core/game_clock.h"
#include "platform/storage/store.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/autopilot/chores/chores.h"
#include "playtest/autopilot/restaurant_pilot.h"
#include "support/restaurant_test.h"
#include "support/stuck_watch.h"

namespace spud {
namespace {

using StaffedRestaurantTest = RestaurantTest;

/// Counts the heads that leave a queue, which each do by paying.
struct SalesCounter {
    Ref<Line> line;
    Ref<Object> head{};
    int sales = 0;

    void Look() {
        // Looking at A, A, B, nobody, C gives two sales: a change from nobody to C is an arrival.
        // Two departures between looks would count as one, so this has to run after every step.
        if (head && head != line->FirstCustomer()) ++sales;
        head = line->FirstCustomer();
    }
};

int ObjectCount() {
    int count = 0;
    for (Object* root : World::Current().Roots()) root->ForEachInTree([&count](Object&) { ++count; });
    return count;
}

TEST_F(StaffedRestaurantTest, BothDesksKeepSellingWhileThePlayerCleansCollectsAndCarriesTheBoxes) {
    OwnAllPads();
    for (const std::string name : {"Cashier", "KitchenWorker", "DriveThruCashier"})
        Prefs().SetInt("WorkerBought" + name, 1);
    // At this rate the six spells of 300 s come to 54,000 frames.
    framesPerSecond = 30;
    Open();
    constexpr Chore kChores[] = {chores::ClearTables, chores::BinRubbish, chores::CollectBills,
                                 chores::FetchBoxes, chores::StockCounters};
    RestaurantPilot pilot(*finger, kChores);
    SalesCounter desks[] = {{Registry().payDesk}, {Restaurant().driveThruLine}};

    StuckWatch watch;
    std::vector<int> objects;
    for (int spell = 0; spell < 6; ++spell) {
        for (const double end = Time().Now() + 300; Time().Now() < end;) {
            pilot.Step();
            watch.Look();
            for (SalesCounter& desk : desks) desk.Look();
        }
        // The exchange resets the count, so each desk has to sell again in every spell and early
        // sales cannot hide a later standstill.
        for (SalesCounter& desk : desks) EXPECT_GT(std::exchange(desk.sales, 0), 0) << "in spell " << spell;
        objects.push_back(ObjectCount());
    }
    // The comparison starts from the second spell, which leaves the first two for the number of
    // objects to settle.
    EXPECT_LT(objects.back(), objects[1] + 300);
}

TEST_F(StaffedRestaurantTest, TheAutopilotHiresWithGemsOrElseAVideoAndBuysLevels) {
    OwnAllPads();
    Prefs().SetFloat("Money", 100'000);
    Prefs().SetFloat("Gem", 12);
    Prefs().SetInt("SpinAdFree", 0);  // the gift wheel's gems would blur the count
    Prefs().SetInt("FirstFree", 1);   // and so would a free gem bag's
    Open();
    Get("LooseGems").SetActive(false);  // and so would these
    const auto allLevelsBought = [] {
        const auto isComplete = [](const Ref<Upgrades>& pad) {
            return pad->LevelsBought() >= pad->UpgradeCount();
        };
        const std::vector<Ref<Upgrades>> pads = FindAllByType<Upgrades>();
        // The size is checked too, because all_of is true for an empty list.
        return pads.size() == 5 && std::all_of(pads.begin(), pads.end(), isComplete);
    };
    Autopilot pilot(*finger, PlayMode::Restaurant);
    // The search through the scene runs only on every 60th frame. The result is ignored because
    // the last level may be bought after the last such check; the line below looks once more.
    std::ignore = pilot.PlayUntil([&] { return Time().FrameNumber() % 60 == 0 && allLevelsBought(); }, 400);
    EXPECT_TRUE(allLevelsBought());
    EXPECT_LT(GemManager::Instance()->currencyAmount, 12);
}

}  // namespace
}  // namespace spud
