/*
 * Collects tips over time and pays them out for a video. CountTips fills the jar up to a cap,
 * while Process fills a ring in steps as long as isRelase is set and a video is ready; the full
 * ring leads to AskForVideo and from there to Claim. Claim raises the cap, pays, and shuts the jar
 * for 20 seconds. The cap is stored, the tips counted so far are not.
 */
#include "meta/tip_jar.h"

#include "economy/pack_money_manager.h"
#include "idle/player/idle_character_collision.h"
#include "idle/player/joystick_control.h"
#include "meta/missions.h"
#include "platform/animation/animator.h"
#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"
#include "platform/storage/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/video_offer.h"
#include "shell/game_components.h"
#include "shell/lists.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

constexpr int kFirstCap = 1000;
constexpr int kLargestCap = 1000000000;
constexpr int kQuickTips = 1000;  ///< those after them come more slowly
// A ring counts as full above 0.975: 19 steps give about 0.95, which is short of it, and the
// twentieth gives about 1.
constexpr float kRingStep = 0.05f;
constexpr double kRingInterval = 0.05;  ///< seconds
constexpr float kShutTime = 20;         ///< seconds

/// Twenty steps need not add up to exactly 1.
bool IsFull(const Image& ring) { return ring.FillAmount() > 1 - kRingStep / 2; }

}  // namespace

void TipJarRV::Started() {
    moneyValue = Prefs().GetInt(SaveName(), kFirstCap, 1, kLargestCap);
    CheckAdAvailable();
    CallRepeating("CheckAdAvailable", adCheckingTimeInSeconds, adCheckingTimeInSeconds,
                  [this] { CheckAdAvailable(); });
    Run(CountTips());
}

bool TipJarRV::IsAdAvailable() const { return freeText->IsActive(); }

void TipJarRV::CheckAdAvailable() {
    const bool ready = VideoOffer::IsAvailable();
    freeText->SetActive(ready);
    loading->SetActive(!ready);
}

Sequence TipJarRV::CountTips() {
    while (true) {
        // Read anew each round, so a slower pace set by IncreaseMoney takes effect at the next
        // wait.
        co_await Seconds(increaseMoneyTime);
        IncreaseMoney();
    }
}

void TipJarRV::IncreaseMoney() {
    const bool full = currentMoney >= moneyValue;
    animator->SetEnabled(full);
    maxText->SetActive(full);
    // A shut jar has its text hidden and takes no tips.
    if (full || !moneyText->Owner().IsActive()) return;
    increaseMoneyTime = currentMoney < kQuickTips ? 0.2f : 0.5f;
    if (const int bill = currentMoney / kTipsPerBill; bill < Count(monies)) monies[bill]->SetActive(true);
    SetMoney(currentMoney + 1);
}

void TipJarRV::SetMoney(int amount) {
    currentMoney = amount;
    moneyText->SetText(std::to_string(amount));
}

void TipJarRV::Process() {
    if (!IsAdAvailable()) return fillingImage->SetFillAmount(0);
    // A full ring is waiting for the video that it asked for.
    if (!Registry().joystickControl->isRelase || IsFull(*fillingImage)) return;
    if (Time().Now() - time <= kRingInterval) return;
    time = Time().Now();
    fillingImage->SetFillAmount(fillingImage->FillAmount() + kRingStep);
    if (IsFull(*fillingImage)) AskForVideo();
}

void TipJarRV::AskForVideo() {
    const auto closed = [this] {
        // Process ignores a full ring, so it must be emptied before the player can ask again.
        fillingImage->SetFillAmount(0);
        CheckAdAvailable();
    };
    // The label may be a few seconds out of date.
    if (!VideoOffer::Request(
            *this, [this] { Claim(); }, closed))
        return closed();
    Vibrations::Selection(false);
}

void TipJarRV::Claim() {
    for (const Ref<Object>& bill : monies) bill->SetActive(false);
    // The sum is made before it is limited, so 1000000000 plus the raise must still fit an int.
    moneyValue = std::min(moneyValue + moneyIncreasesingAmount, kLargestCap);
    Prefs().SetInt(SaveName(), moneyValue);
    // Paid before SetOpen below sets currentMoney to 0.
    PackMoneyManager::Instance()->CreateMoney(currentMoney, true, Owner().Find("Jar")->Position(), false, true,
                                              0, false, true);
    ReportTask(Missions::CollectTips);

    Registry().playerCollision->NullTipJar();
    maxText->SetActive(false);
    animator->SetEnabled(false);
    // The disabled animator no longer turns the jar, so it is set straight here.
    animator->Owner().SetLocalRotation(kNoRotation);
    SetOpen(false);
    CallLater(kShutTime, [this] { SetOpen(true); });
}

void TipJarRV::SetOpen(bool open) {
    SetMoney(0);
    fillingImage->SetFillAmount(0);
    moneyText->Owner().SetActive(open);
    canvas->SetActive(open);
    trigger->SetEnabled(open);
}

}  // namespace spud
