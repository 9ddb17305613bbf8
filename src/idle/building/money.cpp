/*
 * Runs money piles and the flight of a collected bill to the player. A payer's bills fill hidden
 * places in a pile one by one, and the pile stores its count at each change. Collecting a bill
 * lowers that count at once and takes a ticket from the wallet, which is delivered when the flight
 * ends. An inactive bill is a free place, so a bill in flight still holds its own until it
 * arrives.
 */
#include "idle/building/money.h"

#include "economy/pack_money_manager.h"
#include "meta/onboarding_point.h"
#include "platform/core/game_clock.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/storage/store.h"
#include "platform/tween/tween.h"
#include "shell/game_components.h"
#include "shell/game_manager.h"
#include "shell/lists.h"
#include "shell/sound_manager_general.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

constexpr float kRiseTime = 0.5f;          // seconds
constexpr float kHoverTime = 0.05f;        // seconds
constexpr float kHomingTime = 0.3f;        // seconds
constexpr float kHomingSpeed = 50;         // metres a second
constexpr float kThrowTime = 0.7f;         // seconds
constexpr float kPaymentInterval = 0.15f;  // seconds between two bills at speed 1

}  // namespace

void Money::Created() {
    col = Owner().Get<Collider>();
    if (!isDroppedMoney) moneys = Owner().Parent()->Get<Moneys>();
    // Taken before any throw shrinks the bill, so that one caught while still growing can be set
    // back to full size.
    fullScale = Owner().LocalScale();
}

void Money::Jump() {
    // The collider is off for the whole flight, so one bill cannot be collected twice.
    if (!Owner().IsActive() || !col->IsEnabled()) return;
    if (moneys) moneys->DecreaseOpenMoneyCount();
    Vibrations::Light(false);
    PlayLibraryEffect(&Sounds::getMoney);
    col->SetEnabled(false);
    Run(FlyToPlayer(PackMoneyManager::Instance()->PromiseBill()));
}

Sequence Money::FlyToPlayer(PendingCredits::Ticket ticket) {
    Rise();
    // Rising and hovering take 0.55 seconds and homing 0.3, so the credit comes about 0.85 seconds
    // after the touch.
    co_await Seconds(kRiseTime + kHoverTime);
    // The tolerance keeps a tiny rounding remainder from adding another frame.
    for (float left = kHomingTime; left > kTimeTolerance; left -= Time().Delta()) {
        co_await NextFrame();
        HomeIn();
    }

    PackMoneyManager& wallet = *PackMoneyManager::Instance();
    PendingCredits::Of(wallet).Deliver(ticket);
    if (moneys) moneys->SetOnboarding();
    if (isDroppedMoney) wallet.moneyObjectPoolList.emplace_back(Owner());
    Vibrations::Light(false);
    // The one-second spin from Rise outlasts the flight, and would otherwise go on turning the
    // bill after it is back in the pile.
    Tween::KillAllOn(Owner());
    // The collider was turned off in Jump; without this the bill could not be collected after its
    // next throw.
    col->SetEnabled(true);
    Owner().SetActive(false);
}

void Money::Rise() {
    // It may be caught on its way to the pile.
    Tween::KillAllOn(Owner());
    Owner().SetLocalScale(fullScale);

    Vec3 angles{0};
    Vec3 offset{0};
    for (int axis = 0; axis < 3; ++axis) angles[axis] = static_cast<float>(Rng().Int(0, 360));
    for (int axis = 0; axis < 3; ++axis) offset[axis] = Rng().Float(offsetMin[axis], offsetMax[axis]);
    Tween::Rotate(Owner(), angles, 1);
    // The goal is fixed where the player stands now; only HomeIn follows later movement.
    Tween::Move(Owner(), Registry().player->Position() + offset, kRiseTime);
}

void Money::HomeIn() {
    const Vec3 player = Registry().player->Position();
    const Vec3 position = Owner().Position();
    // Aims above the player by two thirds of the distance: 2 metres up from 3 metres away, and
    // less as the bill closes in, so the path curves down.
    const Vec3 target = player + kUp * (glm::distance(player, position) / 1.5f);
    Owner().SetPosition(MoveTowards(position, target, kHomingSpeed * Time().Delta()));
}

// Records the resting places while the bills still lie in them, at the same indices as
// `moneysInScene`. The pile needs at least one bill, since `at(0)` throws on an empty list.
void Moneys::Created() {
    for (const Ref<Money>& bill : moneysInScene) {
        slots.push_back({bill->Owner().LocalPosition(), bill->Owner().LocalRotation()});
    }
    startingMoneyLocalScale = moneysInScene.at(0)->Owner().LocalScale();
}

void Moneys::Started() {
    // A pile that the onboarding watches starts empty; once its step is over, the marker is gone.
    const int stored = savekey.empty() || getMoneyOnboarding ? 0 : Prefs().GetInt(Key());
    // Starting bills are not added to the count, so collecting them can store a negative number,
    // which counts as 0 here. A stored 25 becomes 17 and is written back.
    openMoneycount = std::clamp(stored, 0, kMostRestored);
    if (openMoneycount != stored) SaveCurrentMoneyCount();
    // The larger number wins and is not a sum: with 5 starting bills and 3 stored, 5 are shown, or
    // fewer if the pile has fewer bills.
    const int shown = std::min(std::max(startingMoneyCount, openMoneycount), Count(moneysInScene));
    for (int i = 0; i < shown; ++i) moneysInScene[i]->Owner().SetActive(true);
}

std::string Moneys::Key() const { return PerSceneKey("SavedMoneyCount" + savekey); }

void Moneys::SaveCurrentMoneyCount() { Prefs().SetInt(Key(), openMoneycount); }

void Moneys::SetOnboarding() { TellOnboarding(getMoneyOnboarding); }

void Moneys::DecreaseOpenMoneyCount() {
    --openMoneycount;
    SaveCurrentMoneyCount();
}

void Moneys::SetMoney(int moneyCount, Ref<Object> aiSpendMoney, int speed) {
    Run(TakePayment(moneyCount, aiSpendMoney, speed));
}

Sequence Moneys::TakePayment(int moneyCount, Ref<Object> payer, int speed) {
    // The payer is tested before each bill because it may vanish during the wait. When it does, or
    // when the pile is full, the rest of the payment is dropped.
    for (int i = 0; i < moneyCount && payer && ThrowBill(payer->Position() + 3.0f * kUp); ++i) {
        // Speed 2 gives 0.075 seconds between bills; the speed must be above zero.
        co_await Seconds(kPaymentInterval / static_cast<float>(speed));
    }
}

bool Moneys::ThrowBill(Vec3 from) {
    const auto isFree = [](const Ref<Money>& bill) { return !bill->Owner().IsActive(); };
    const auto found = std::find_if(moneysInScene.begin(), moneysInScene.end(), isFree);
    if (found == moneysInScene.end()) return false;

    Object& bill = (*found)->Owner();
    // Bill and slot share an index, so each bill returns to its own place.
    const Slot& slot = slots[found - moneysInScene.begin()];
    bill.SetPosition(from);
    bill.SetLocalRotation(slot.rotation);
    bill.SetActive(true);
    bill.SetLocalScale(0.8f * startingMoneyLocalScale);
    Tween::Scale(bill, startingMoneyLocalScale, 0.2f);
    Tween::ShakeRotation(bill, Vec3{50}, kThrowTime);
    Tween::LocalJump(bill, slot.position, 5, 1, kThrowTime);
    ++openMoneycount;
    // Saved for each bill, so a payment cut short keeps those already thrown.
    SaveCurrentMoneyCount();
    return true;
}

}  // namespace spud
