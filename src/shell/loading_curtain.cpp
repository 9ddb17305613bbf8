/*
 * Plays the curtain's animation when a scene starts and makes the curtain inert once the clip's
 * end event arrives. Started caches the components that AnimationEnded and Show use, so it has to
 * run before either of them. Show reverses what AnimationEnded did and swaps the door and world
 * map animators.
 */
#include "shell/loading_curtain.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "platform/ui/canvas.h"

namespace spud {
namespace {

constexpr int kShownSortingOrder = 99;
constexpr int kInertSortingOrder = -1;

// With five scenes in the build order, index 4 is the last.
bool InLastScene() { return Scenes().ActiveIndex() == Scenes().BuildOrderCount() - 1; }

}  // namespace

void LoadingC::Created() {
    // Skipping the last scene leaves the index that an earlier scene stored in place.
    if (!InLastScene()) Prefs().SetInt("LastGameSceneIndex", Scenes().ActiveIndex());
}

void LoadingC::Started() {
    raycaster = Owner().Get<Raycaster>();
    canvas = Owner().Get<Canvas>();
    canvasGroup = Owner().Get<CanvasGroup>();
    animator->SetTrigger(InLastScene() ? CloseAnimatorHash : OpenAnimatorHash);
}

void LoadingC::AnimationEnded() {
    raycaster->SetEnabled(false);
    canvasGroup->alpha = 0;
    canvas->sortingOrder = kInertSortingOrder;
}

void LoadingC::OnWorldMapButtonClicked() { Show(worldMapAnimator, doorAnimator, OpenAnimatorHash); }

void LoadingC::OnTerminalButtonClicked() { Show(doorAnimator, worldMapAnimator, CloseAnimatorHash); }

void LoadingC::Show(Ref<Animator> shown, Ref<Animator> hidden, std::string_view trigger) {
    raycaster->SetEnabled(true);
    hidden->Owner().SetActive(false);
    shown->Owner().SetActive(true);
    animator = shown;
    animator->SetTrigger(trigger);
    canvasGroup->alpha = 1;
    canvas->sortingOrder = kShownSortingOrder;
}

}  // namespace spud
