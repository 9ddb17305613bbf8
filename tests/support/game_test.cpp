/*
 * Starts the game for a test and runs it until something holds. Boot makes the finger, writes the
 * preferences that skip the calendar and the onboarding, and only then starts the game, which
 * therefore finds them set. Reopen repeats this on a new engine, after an orderly quit that
 * RestartEngine would leave out.
 */
#include "support/game_test.h"

#include "content/game.h"
#include "meta/daily_reward_manager.h"
#include "platform/core/game_clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/device.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "playtest/scene_query.h"
#include "services/billboard_pool.h"
#include "shell/scene_names.h"

namespace spud {
namespace {

constexpr double kCurtainTime = 1;

}  // namespace

void GameTest::Boot() {
    finger.emplace(*engine, framesPerSecond);
    if (skipsCalendar) Prefs().SetInt(DailyRewardManager::kLastDayKey, LocalNow().DayOfYear());
    if (!withOnboarding) Prefs().SetInt("AllTutorialsDoneChickenRestaurant", 1);
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Scenes().ActiveIndex() >= kRestaurantBuildIndex; }, 20));
    RunFor(kCurtainTime);
}

void GameTest::Reopen() {
    engine->Quit();
    RestartEngine();
    Boot();
}

void GameTest::Enter(int buildIndex) {
    TakeBillboardsBack();
    Scenes().Load(buildIndex);
    RunFor(kCurtainTime);
}

Object& GameTest::Get(std::string_view name) { return ResolveObject(name); }

const std::string& GameTest::TextOf(std::string_view name) {
    return Get(name).GetInChildren<Text>(Inactive::Include)->GetText();
}

// The condition is asked before the time, so one that already holds costs no frame, and one that
// comes true in the last frame still counts.
bool GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time().UnscaledNow() + seconds;
    while (!condition()) {
        if (Time().UnscaledNow() >= end) return false;
        Frames();
    }
    return true;
}

}  // namespace spud
