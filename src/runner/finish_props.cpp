/*
 * Clears cups, banner and labels out of view by polling the run's state in each Update. The cup
 * and the banner start a tween once and then disable themselves. The two fades keep lowering their
 * group's alpha while their condition holds, and nothing here raises it again.
 */
#include "runner/finish_props.h"

#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/ui/canvas.h"
#include "runner/level_screen.h"
#include "runner/potato_line.h"
#include "runner/run_manager.h"

namespace spud {

void CupHop::Update() {
    constexpr float kHeight = 1.2f;  // metres
    constexpr float kTime = 0.35f;   // seconds
    if (!IsInTheWay()) return;
    Tween::Jump(Owner(), Owner().Position() + hop, kHeight, 1, kTime);
    // The condition stays true in later frames, so without this a new jump would start in each of
    // them.
    SetEnabled(false);
}

bool CupHop::IsInTheWay() const {
    constexpr float kWarning = 4.5f;  // metres ahead of the player
    const GManager& run = *GManager::Instance();
    if (!run.IsFinishLineReached) return false;
    // A disabled collider marks a cup that has had its potato, and it hops at any distance.
    if (!Owner().Get<Collider>()->IsEnabled()) return true;
    // With a single entry left in the list, the cup waits until the player is less than 4.5 metres
    // short of it along z.
    return run.mainPlatformManager->platformList.size() == 1 &&
           Owner().Position().z - run.Player->Position().z < kWarning;
}

void FinishBanner::Update() {
    constexpr float kTime = 0.3f;  // seconds
    if (!GManager::Instance()->IsFinishLineReached) return;
    confetti->Play();
    Tween::Scale(Owner(), 0, kTime).SetEase(Ease::InBack).OnComplete([this] { Owner().SetActive(false); });
    SetEnabled(false);
}

void FadeAtFinish::Update() {
    constexpr float kTime = 0.4f;  // seconds
    if (!GManager::Instance()->IsFinishLineReached) return;
    float& alpha = Owner().Get<CanvasGroup>()->alpha;
    // A full fade takes 0.4 seconds whatever the frame rate: a 0.02 second frame takes off 0.05.
    alpha = MoveTowards(alpha, 0, Time().Delta() / kTime);
}

void FadeBehindSuccess::Update() {
    constexpr float kTime = 0.3f;  // seconds
    const Ref<UIM> screen = UIM::Instance();
    if (!screen || !screen->IsSuccessShown()) return;
    float& alpha = Owner().Get<CanvasGroup>()->alpha;
    alpha = MoveTowards(alpha, 0, Time().Delta() / kTime);
}

}  // namespace spud
