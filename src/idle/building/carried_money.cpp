/*
 * Moves bills from the ground to the player's back and on to a collector. Touching a bill adds it
 * to the carried list; staying at a collector offers it the top bill at intervals, and the
 * collector itself takes that bill off the list, flies it in and destroys it.
 */
#include "idle/building/carried_money.h"

#include <fmt/core.h>

#include "idle/tags.h"
#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr float kBillStep = 4.5f;      // in the stack point's units
constexpr float kPickUpTime = 0.25f;   // seconds
constexpr float kHandOverTime = 0.1f;  // seconds, for one bill's flight and between two

}  // namespace

void IdleMoneyManager::TriggerEntered(Collider& other) {
    Object& bill = other.Owner();
    if (!bill.HasTag(Tags::Money) || Count(stackingMoneyList) >= maxMoneyCount) return;
    const Ref<Object> point = Owner().Find("MoneyStackPoint");
    // With its collider off, a carried bill cannot trigger a second pick-up.
    other.SetEnabled(false);
    bill.SetParent(point);
    stackingMoneyList.emplace_back(bill);

    // The list already holds this bill, so the first lies one step up and the third at 3 * 4.5 =
    // 13.5 above the point's y.
    const float height = point->Position().y + kBillStep * static_cast<float>(Count(stackingMoneyList));
    Tween::LocalRotate(bill, {0, 90, 0}, kPickUpTime);
    Tween::LocalJump(bill, {0, height, 0}, 10, 1, kPickUpTime);
}

void IdleMoneyManager::TriggerStayed(Collider& other) {
    if (!other.Owner().HasTag(IdleMoneyCollector::kTag) || stackingMoneyList.empty()) return;
    // The trigger reports repeatedly during a stay; this spaces the bills out instead of handing
    // over one at each report.
    if (Time().Now() - lastCollectTime < kHandOverTime) return;
    lastCollectTime = Time().Now();
    other.Owner().Get<IdleMoneyCollector>()->SetMoneyToCollector(*stackingMoneyList.back());
}

void IdleMoneyCollector::Created() {
    fillImage = Owner().Find("Canvas/Image")->Get<Image>();
    textMP = Owner().Find("Canvas/TextMP")->Get<Text>();
    idleMoneyManager = FindByType<IdleMoneyManager>();
}

void IdleMoneyCollector::SetMoneyToCollector(Object& money) {
    // A full collector leaves the bill on the stack. Passing this test also means the need is at
    // least 1, so the division below is never by zero.
    if (currentMoneyCount >= needMoneyCount) return;
    Remove(idleMoneyManager->stackingMoneyList, money);
    ++currentMoneyCount;
    money.SetParent(nullptr);
    Tween::Move(money, Owner().Position(), kHandOverTime);
    // Slightly longer than the flight, so the bill arrives before it is destroyed.
    DestroyAfter(money, kHandOverTime + 0.01f);
    fillImage->SetFillAmount(static_cast<float>(currentMoneyCount) / static_cast<float>(needMoneyCount));
    textMP->SetText(fmt::format("{}$ / {}$", currentMoneyCount, needMoneyCount));
}

}  // namespace spud
