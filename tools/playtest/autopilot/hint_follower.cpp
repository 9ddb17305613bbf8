/*
 * Turns the current onboarding step into finger input. One path presses the button that the step
 * points at, the other walks to its target, and both decline while the player has to save up. The
 * walk remembers where it arrived and when, so that it can stop waiting for a while and leave the
 * frame to its caller.
 */
#include "playtest/autopilot/hint_follower.h"

#include "economy/gem_manager.h"
#include "idle/staff/worker.h"
#include "meta/onboarding.h"
#include "platform/core/game_clock.h"
#include "platform/ui/button.h"
#include "playtest/autopilot/menus.h"
#include "services/video_offer.h"
#include "shell/game_components.h"

namespace spud {
namespace {

// Unscaled seconds.
constexpr double kPatience = 6;
constexpr double kOwnWay = 10;

const Onboardings* PendingStep() {
    const Ref<Onboarding> onboarding = Registry().onboardingManager;
    return onboarding ? onboarding->CurrentStep() : nullptr;
}

Ref<Worker> WorkerToHire(const Onboardings& step) {
    return step.needObjectOpened ? step.needObjectOpened->Get<Worker>() : nullptr;
}

bool HasGemsFor(const Worker& worker) {
    return GemManager::Instance()->currencyAmount >= worker.needDiamondCount;
}

// A worker holds the step up only when neither gems nor a video can pay: at a price of 20 with 19
// gems, an available video still lets it go on.
bool MustSaveUp(const Onboardings& step) {
    const Ref<Worker> worker = WorkerToHire(step);
    return step.IsShortOfMoney() || (worker && !HasGemsFor(*worker) && !VideoOffer::IsAvailable());
}

Ref<Button> WantedButton(const Onboardings& step) {
    if (const Ref<Worker> worker = WorkerToHire(step))
        return HasGemsFor(*worker) ? worker->buyButton : worker->adButton;
    const Ref<Object> hand = step.openGameObjects.empty() ? step.arrow2D : step.openGameObjects.front();
    return hand && hand->IsActive() ? hand->GetInParent<Button>() : nullptr;
}

}  // namespace

bool HintFollower::TryPress() {
    const Onboardings* step = PendingStep();
    if (!step || MustSaveUp(*step)) return false;
    const Ref<Button> button = WantedButton(*step);
    if (!button || !button->Owner().IsActive() || !button->interactable) return false;
    // Lifting the finger uses up this call. The tap comes on a later one, after the button has
    // been looked up afresh.
    if (finger.IsDown()) {
        finger.Release();
        return true;
    }
    return TryTap(finger, button->Owner());
}

bool HintFollower::TryWalk() {
    const Onboardings* step = PendingStep();
    if (!step || MustSaveUp(*step) || Registry().onboardingManager->isWaitForAnObjectOpened) {
        reached = Vec3{0};
        return false;
    }
    const double now = Time().UnscaledNow();
    // A new step cancels the time off that the previous one led to.
    if (std::exchange(marker, step->transform) != step->transform) ownWayUntil = 0;
    if (now < ownWayUntil) return false;
    const Onboarding& onboarding = *Registry().onboardingManager;
    const Vec3 target = onboarding.currentTarget;
    // A zero vector stands for being at no target. Having arrived at 100 s, it gives up just after
    // 106 s and returns false for the next 10 s. Clearing `reached` lets it walk up again and
    // start a new wait.
    if (target == reached && reached != Vec3{0} && now - waitingSince > kPatience) {
        ownWayUntil = now + kOwnWay;
        reached = Vec3{0};
        return false;
    }
    if (!onboarding.arrowDown->IsActive() || target == reached) {
        finger.Rest();
    } else if (walker.StepTowards(target)) {
        reached = target;
        waitingSince = now;
    } else {
        reached = Vec3{0};
    }
    return true;
}

}  // namespace spud
