/*
 * Stores which onboarding steps are done, under a key made from scene and marker name.
 * NextTutorial checks the step's turn and the stored flag; Complete then saves, informs the
 * manager and runs the marker's action, in that order.
 */
#include "meta/onboarding_point.h"

#include "meta/onboarding.h"
#include "platform/storage/store.h"
#include "shell/game_components.h"
#include "shell/game_manager.h"

namespace spud {

std::string OnboardingPoint::FinishedKey(std::string_view marker) {
    return PerSceneKey(marker) + "TutorialFinished";
}

void OnboardingPoint::Started() { Prefs().EnsureInt(FinishedKey(Owner().name), 0); }

bool OnboardingPoint::HasAccepted() const { return Prefs().GetInt(FinishedKey(Owner().name)) != 0; }

void OnboardingPoint::NextTutorial() {
    if (isShowed) return;
    // A predecessor whose marker is destroyed tests as absent and no longer holds this step back.
    if (beforeTransform && !beforeTransform->Get<OnboardingPoint>()->isShowed) return;
    if (!HasAccepted()) Complete();
}

void OnboardingPoint::Complete() {
    Prefs().SetInt(FinishedKey(Owner().name), 1);
    isShowed = true;
    if (const Ref<Onboarding> manager = Registry().onboardingManager)
        manager->SetOnboardingShowed(Owner(), false);
    if (const Ref<OnboardingAction> action = Owner().Get<OnboardingAction>()) action->Action();
}

void OpenFactoryWorker::Action() { factoryWorkerCamera->SetActive(true); }

}  // namespace spud
