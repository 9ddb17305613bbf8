/*
 * Brings a runner level close to its end by changing the line of potatoes directly, then lets
 * frames pass until a screen shows. ApproachFinish and Lose tap to start by themselves, so a test
 * must not tap before them. LeaveBy then presses a button on the screen that came up.
 */
#include "support/finish_test.h"

#include "platform/storage/store.h"
#include "runner/potato.h"
#include "runner/potato_line.h"
#include "runner/potato_link.h"
#include "runner/run_manager.h"
#include "shell/extension_methods.h"
#include "shell/lists.h"

namespace spud {

GManager& FinishTest::Level() { return *GManager::Instance(); }

float FinishTest::StoredMoney() { return Prefs().GetFloat("Money"); }

void FinishTest::TapToStart() { Tap("UIM/FullscreenButton"); }

void FinishTest::ApproachFinish(int potatoes, int priceOfEach) {
    Get("OnGround").SetActive(false);
    Object& player = *Level().Player;
    const std::vector<Ref<Object>>& line = Level().mainPlatformManager->platformList;
    // Entry 0 of the list is not counted as a potato, hence the -1. With one potato there and
    // three wanted, i runs over 1 and 2.
    for (int i = Count(line) - 1; i < potatoes; ++i) {
        Instantiate(Level().PotatoPrefab, player.Position(), Euler(PlatformManager::kPotatoAngles));
        Frames(4);
    }
    while (Count(line) - 1 > potatoes) line.back()->Get<PlatformManager>()->DeletePlatform();
    ASSERT_EQ(Count(line) - 1, potatoes);
    TapToStart();
    for (int i = 1; i <= potatoes; ++i) line[i]->Get<PotatoX>()->MoneyIncomePerPotato = priceOfEach;
    // The gap grows with the line: four potatoes start 1.5 * 4 + 3 = 9 short of the finish.
    ChangeZ(player, Get("FinishX").Position().z - 1.5f * static_cast<float>(potatoes) - 3);
}

void FinishTest::RunUntilShown(std::string_view name) {
    const Object& object = Get(name);
    ASSERT_TRUE(RunUntil([&] { return object.IsActive(); }, 30)) << name;
    RunFor(0.5);  // it pops in
}

void FinishTest::LeaveBy(std::string_view button) {
    Tap(button);
    RunFor(1.5);
}

void FinishTest::Lose() {
    TapToStart();
    const std::vector<Ref<Object>>& line = Level().mainPlatformManager->platformList;
    // Entry 1 is the first potato; at() throws if there is none.
    line.at(1)->Get<PlatformManager>()->DestroyPlatforms();
    RunUntilShown("FullscreenFail");
    RunFor(0.5);  // it holds back at first
}

}  // namespace spud
