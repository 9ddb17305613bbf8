/*
 * Items taken from a carrier jump into the bin and go back to their pools when they land, with
 * dust shown during the flight. The cover animates only while coverAnimationActive is set.
 */
#include "idle/production/trash.h"

#include "idle/production/item_moves.h"
#include "idle/production/pool.h"
#include "meta/onboarding_point.h"
#include "platform/animation/animator.h"
#include "platform/tween/tween.h"
#include "shell/game_components.h"
#include "shell/vibrations.h"

namespace spud {

namespace {
constexpr std::string_view kCloseInsideCall = "CloseInsideVFX";
}

void Trash::OpenCover() {
    if (!coverAnimationActive) return;
    coverAnimator->SetTrigger("open");
    dirtVFXinside->SetActive(true);
}

void Trash::CloseCover() {
    if (!coverAnimationActive) return;
    coverAnimator->SetTrigger("close");
    // The inside stays visible for a quarter of a second, while the cover is closing.
    CallLater(kCloseInsideCall, 0.25f, [this] { dirtVFXinside->SetActive(false); });
}

void Trash::TakeTrashesInside(Ref<Object> obj, bool isAI) {
    if (!obj) return;
    dirtVFXdust->SetActive(true);
    ReleaseFromPlayer(*obj);
    Vibrations::Medium(isAI);
    TellOnboarding(onboardingPoint);
    Tween::Jump(*obj, insidePoint->Position(), 5, 1, Registry().stackSetTransitionTime)
        .SetOwner(*this)
        .OnComplete([this, obj] {
            dirtVFXdust->SetActive(false);
            // Anything thrown in must have a PoolObject, as the result is used unchecked.
            obj->Get<PoolObject>()->SendBackToPool();
        });
}

}  // namespace spud
