/*
 * Runs the steps in list order, one at a time. Loading marks the stored run of completed steps and
 * restores their objects; Dispatch then takes the first step left and either raises a waiting flag
 * or presents it, and LateUpdate dispatches again while the step is waiting. A completed step
 * comes in through SetOnboardingShowed, which stores it, applies its object changes and dispatches
 * the next one. In between, isInTransitioProcess turns deeds away, until Reveal or CountItems
 * clears it.
 */
#include "meta/onboarding.h"

#include <algorithm>

#include "economy/money_manager.h"
#include "idle/building/buy_new_thing.h"
#include "idle/player/character_stack.h"
#include "idle/production/chicken_bucket_machine.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"
#include "meta/onboarding_point.h"
#include "platform/physics/collider.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "services/remote_config_manager.h"
#include "shell/game_manager.h"

namespace spud {
namespace {

constexpr std::string_view kWaitForBucketStep = "WaitForBurger";
// Seconds.
constexpr float kItemFollowUpDelay = 1;
constexpr float kSetNextDelay = 0.5f;
constexpr float kLastLateOpeningDelay = 3;

// The marker's name is part of the key, so renaming a marker in the scene cuts it off from its
// stored progress.
std::string ShownKey(const Object& marker) { return PerSceneKey("IsShowed" + marker.name); }

bool IsStoredAsShown(const Onboardings& step) { return Prefs().GetInt(ShownKey(*step.transform)) != 0; }

bool IsAllDone() { return Prefs().GetInt(PerSceneKey(Onboarding::kAllDoneKey)) == 1; }

// A step's own mark and that of its point are stored apart, so redoing a step means clearing both.
void ForgetStep(const Object& marker) {
    Prefs().SetInt(ShownKey(marker), 0);
    Prefs().SetInt(OnboardingPoint::FinishedKey(marker.name), 0);
}

void Switch(const std::vector<Ref<Object>>& objects, bool on) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(on);
    }
}

void Switch(const std::vector<Ref<Collider>>& colliders, bool on) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(on);
    }
}

// Switches both ways: what a step still to come would open is turned off here, until its turn. The
// steps are handled in list order, so an object that a completed step and a later pending one both
// open ends up off.
void RestoreObjects(const Onboardings& step) {
    step.Point().isShowed = step.isShowed;
    Switch(step.openGameObjects, step.isShowed);
    Switch(step.openGameObjectsAfter, step.isShowed);
    Switch(step.openColliders, step.isShowed);
    Switch(step.openCollidersAfter, step.isShowed);
    if (!step.isShowed) return;
    Switch(step.closeGameObjectsAfter, false);
    Destroy(step.camera);
    // Point() looks the point up on the marker, so it must not be called for a completed step
    // after this.
    Destroy(step.transform);
}

}  // namespace

OnboardingPoint& Onboardings::Point() const { return *transform->Get<OnboardingPoint>(); }

bool Onboardings::LacksMoneyNeed() const {
    return needMoney && MoneyManager::Instance()->money < static_cast<float>(moneyNeed);
}

bool Onboardings::LacksPadPrice() const {
    // The part already paid in is taken off: a pad that costs 100 and has 30 in it is out of reach
    // while the wallet holds less than 70.
    return buyScript && MoneyManager::Instance()->money < buyScript->Cost() - buyScript->OpenedPart();
}

// Setting up

void Onboarding::Created() {
    arrow = Owner().Find("Cube");
    arrowDown = Owner().Find("CubeDown");
    // Detached because this object follows the player and turns to the target, while this arrow
    // has to stand still over the target.
    arrowDown->SetParent({});
    arrowStartingY = arrow->Position().y;
    // Progress comes first: the remote needs pass over completed steps, and RestoreObjects acts on
    // isShowed.
    TakeStoredProgress();
    TakeRemoteMoneyNeeds();
    for (const Onboardings& step : onboardings) RestoreObjects(step);
}

void Onboarding::TakeStoredProgress() {
    const bool allDone = IsAllDone();
    // Has to run before the marks are read, since clearing an earlier one moves the point of
    // resumption back.
    if (!allDone) ResetStepsToRedo();
    for (Onboardings& step : onboardings) {
        // Ends at the first step without a mark, whatever is stored behind it. With the first,
        // second and fourth steps stored, currentOnboardingNumber becomes 2 and the third step is
        // next.
        if (!allDone && !IsStoredAsShown(step)) break;
        step.isShowed = true;
        ++currentOnboardingNumber;
    }
    // Such a deed is not asked again: the point would turn it away.
    for (const Onboardings& step : onboardings) {
        if (!step.isShowed && step.Point().HasAccepted()) doneOnEarlierVisit.emplace_back(step.transform);
    }
}

void Onboarding::ResetStepsToRedo() {
    const auto pending = std::find_if_not(onboardings.begin(), onboardings.end(), IsStoredAsShown);
    if (pending == onboardings.end()) return;
    // Only the list of the first pending step is applied, not the lists of the steps it brings
    // back. If the fifth step is pending and lists the markers of the third and fourth, the visit
    // resumes at the third.
    for (const Ref<Object>& marker : pending->resetIfLastPointOnBegin) ForgetStep(*marker);
    ForgetStep(*pending->transform);
}

void Onboarding::TakeRemoteMoneyNeeds() {
    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    for (Onboardings& step : onboardings) {
        if (!remote || step.isShowed || !step.needMoney || step.moneyNeed <= 0) continue;
        // A negative answer keeps the need set in the scene. An answer of 0 is taken, and a later
        // update then passes over the step, because needs of 0 or less are skipped above.
        if (const int need = remote->CheckOnboardingMoneyNeed(step.transform->name); need >= 0)
            step.moneyNeed = need;
    }
}

void Onboarding::Enabled() {
    RemoteConfigManager::OnUpdate.Subscribe(*this, &Onboarding::TakeRemoteMoneyNeeds);
}

void Onboarding::Disabled() {
    RemoteConfigManager::OnUpdate.Unsubscribe(*this, &Onboarding::TakeRemoteMoneyNeeds);
}

void Onboarding::Started() {
    // Fetched before Dispatch, because item steps count what is on this stack. Without a player
    // the count is 0.
    if (Registry().player) stack = Registry().player->Get<IdleCharacterStack>();
    Dispatch();
    // The very first step is presented whatever it waits for.
    if (!onboardings.empty() && !onboardings.front().isShowed) Present(onboardings.front());
}

// Whose turn it is

const Onboardings* Onboarding::CurrentStep() const {
    const auto isShown = [](const Onboardings& step) { return step.isShowed; };
    const auto pending = std::find_if_not(onboardings.begin(), onboardings.end(), isShown);
    // This points into the vector, and presented keeps such a pointer across frames, so the list
    // must not be resized or reordered once the steps are running.
    return pending == onboardings.end() ? nullptr : &*pending;
}

void Onboarding::LateUpdate() {
    // Asked in every frame, because the pads of an earlier visit come back one after another.
    const Onboardings* step = CurrentStep();
    if (step && step->isDoneForGood && step->isDoneForGood()) step->Point().Complete();
    if (IsWaiting()) Dispatch();
    UpdateArrow();
}

bool Onboarding::IsWaiting() const {
    if (isWaitForMoney || isWaitForItem || isWaitForAnObjectOpened) return true;
    // A pad finished by video calls off the wait for money, also of a step that is not the pad's own. That
    // step still has its hint to come, once the money is there.
    const Onboardings* step = CurrentStep();
    // Item steps are left out because one with a count can go through its whole turn without being
    // presented. The comparison would then hold in every frame.
    return step && !step->needItem && step != presented;
}

void Onboarding::Dispatch() {
    // Lowered first, so that a flag of the previous step cannot carry over and the current one is
    // judged afresh in each call.
    isWaitForMoney = isWaitForItem = isWaitForAnObjectOpened = false;
    const Onboardings* step = CurrentStep();
    if (!step) return;
    if (IsDoneOnEarlierVisit(*step)) return step->Point().Complete();

    if (step->needMoney) {
        isWaitForMoney = step->LacksMoneyNeed();
    } else if (step->buyScript) {
        isWaitForMoney = step->LacksPadPrice();
    } else if (step->needItem) {
        return WaitForItems(*step);
    } else if (step->needObjectOpened) {
        isWaitForAnObjectOpened = !step->needObjectOpened->IsActive();
    }
    // A step that waits for nothing gets here with both flags down and is presented at once. One
    // that waits is looked at again in the next LateUpdate.
    if (!isWaitForMoney && !isWaitForAnObjectOpened) Present(*step);
}

// Item steps

int Onboarding::ItemCount() const { return stack ? Count(stack->backStackingList) : 0; }

void Onboarding::WaitForItems(const Onboardings& step) {
    // With a negative count the step neither waits nor is presented from here.
    if (step.itemCountNeed < 0) return;
    if (step.itemCountNeed > 0) return CountItems(step);
    // The text on the panel tells whether the hint is up already. Dispatch comes here in every
    // frame while isWaitForItem is set, and without this check Present would restart its delay
    // each time.
    if (onboardingHelperText->GetText() != step.helperText) {
        Present(step);
        OpenHelper(step.helperImageText, step.helperText);
    }
    if (ItemCount() == 0) {
        isWaitForItem = true;
        return;
    }
    if (!std::exchange(workedOnce, false)) return;
    CallLater(kItemFollowUpDelay, [this, point = Ref<OnboardingPoint>(step.Point())] {
        isWaitForItem = false;
        TellOnboarding(point);
    });
}

void Onboarding::CountItems(const Onboardings& step) {
    // Only the text: such a step is never presented, unless it is the very first. So its turn ends the wait
    // between steps, or its count could not complete it.
    onboardingHelperText->SetText(step.helperText);
    isInTransitioProcess = false;
    // With a need of 3, two items keep the flag and the bar up, and LateUpdate leads back here.
    // The third item lowers both, and the point is told to go on.
    isWaitForItem = ItemCount() < step.itemCountNeed;
    ShowItemBar(isWaitForItem);
    if (!isWaitForItem) step.Point().NextTutorial();
}

void Onboarding::SetNext(Ref<OnboardingPoint> onboardingPoint) {
    CallLater(kSetNextDelay, [this, onboardingPoint] {
        if (ItemCount() > 0) TellOnboarding(onboardingPoint);
    });
}

// Presenting

void Onboarding::Present(const Onboardings& step) {
    // Drops a hint that is still in its delay, so that it cannot come up over the new one.
    Stop(presentation);
    // Set before the delay has run, or IsWaiting would report the step as outstanding and each
    // frame would start the delay again.
    presented = &step;
    // With items on the back already, the target and objects are revealed without the delay, and
    // the shot is not switched on.
    if (step.needItem && step.itemCountNeed == 0 && ItemCount() > 0) return Reveal(step);
    presentation = Run(PresentAfterDelay(&step));
}

Sequence Onboarding::PresentAfterDelay(const Onboardings* step) {
    co_await Seconds(step->showTime);
    step->helperText.empty() ? CloseHelper() : OpenHelper(step->helperImageText, step->helperText);
    if (step->camera) step->camera->SetActive(true);
    Reveal(*step);
    if (step->transform->name == kWaitForBucketStep)
        Restaurant().chickenBucketMachine1->CheckIfThereIsItemWhenOnboardingWaitingForItem(Tags::ChickenBucket,
                                                                                           *stack);
}

void Onboarding::Reveal(const Onboardings& step) {
    currentTarget = step.transform->Position();
    if (step.camera) Run(EndShot(step.camera));
    Switch(step.openGameObjects, true);
    Switch(step.openColliders, true);
    isInTransitioProcess = false;
}

Sequence Onboarding::EndShot(Ref<Object> camera) {
    // At the default of 1.5 the shot is switched off after 1.5 seconds, and its object is
    // destroyed 3 seconds later. The camera is tested after the wait because it may be gone by
    // then.
    co_await Seconds(transitionTimeBetweenCameras);
    if (camera) camera->SetActive(false);
    co_await Seconds(2 * transitionTimeBetweenCameras);
    Destroy(camera);
}

// Completing

void Onboarding::SetOnboardingShowed(Object& tra, bool inStart) {
    CloseHelper();
    if (IsAllDone()) {
        currentTarget = Vec3{0};
        return;
    }
    const auto isIt = [&tra](const Onboardings& step) { return step.transform.Get() == &tra; };
    const auto step = std::find_if(onboardings.begin(), onboardings.end(), isIt);
    // Between a step and the next one's hint a deed is turned away, unless it can never be done again.
    if (isInTransitioProcess && (step == onboardings.end() || !CannotBeRedone(*step))) return;
    if (step == onboardings.end() || step->isShowed) return;
    // Only a deed that cannot be redone comes before its hint; that hint would be out of date.
    Stop(presentation);
    isInTransitioProcess = true;
    const bool isLast = step + 1 == onboardings.end();
    if (isLast) Finish();

    Switch(step->openGameObjectsAfter, true);
    // The choice by isLast also keeps step + 1 from being read past the end of the list. The
    // objects are copied into the callback, so it needs neither the step nor this manager.
    if (!inStart) {
        // On the registry, since this manager ends with the last step.
        Registry().CallLater(
            isLast ? kLastLateOpeningDelay : (step + 1)->showTime,
            [objects = step->openGameObjectsAfterOnlyOnNextTutorial] { Switch(objects, true); });
    }
    Switch(step->closeGameObjectsAfter, false);
    // Reveal does this too, but a step completed ahead of its hint was never revealed, and its
    // colliders would still be off.
    Switch(step->openColliders, true);
    Switch(step->openCollidersAfter, true);

    step->isShowed = true;
    // Stored before the marker is destroyed, because the key is built from its name.
    Prefs().SetInt(ShownKey(tra), 1);
    Destroy(tra);
    currentTarget = Vec3{0};
    // Needs isShowed to be set, or CurrentStep would return this same step again.
    Dispatch();
    ++currentOnboardingNumber;
}

bool Onboarding::IsDoneOnEarlierVisit(const Onboardings& step) const {
    const auto isIt = [&step](const Ref<Object>& marker) { return marker.Get() == step.transform.Get(); };
    return std::any_of(doneOnEarlierVisit.begin(), doneOnEarlierVisit.end(), isIt);
}

bool Onboarding::CannotBeRedone(const Onboardings& step) const {
    return (step.isDoneForGood && step.isDoneForGood()) || IsDoneOnEarlierVisit(step);
}

void Onboarding::Finish() {
    // From this write on, SetOnboardingShowed stops at its IsAllDone check.
    Prefs().SetInt(PerSceneKey(kAllDoneKey), 1);
    // It hangs from the scene's root, not from this manager.
    Destroy(arrowDown);
    Destroy(Owner());
}

}  // namespace spud
