/*
 * Adapts the common character parts to a worker: its stack and collision are marked as AI, and its
 * animation follows the agent's speed. Worker::Bought links them to the hire: before it, triggers
 * are ignored and the worker stands and waves.
 */
#include "idle/staff/worker_companions.h"

#include "idle/staff/worker.h"
#include "platform/animation/animator.h"
#include "platform/core/game_clock.h"
#include "platform/navigation/nav_agent.h"
#include "shell/game_components.h"

namespace spud {
namespace {

constexpr double kFirstWave = 10;     // seconds
constexpr double kWaveInterval = 15;  // seconds

}  // namespace

void WorkerUI::OpenUpgradeUI() { upgrade->SetActive(true); }

void WorkerUI::CloseUpgradeUI() { upgrade->SetActive(false); }

void WorkerStack::Created() {
    CharacterStack::Created();
    isAI = true;
}

void WorkerStack::Started() {
    CharacterStack::Started();
    // Follows the base call, so that the worker's own times are the ones that stay.
    setObjectTime = Registry().stackSetTimeForWorker;
    getObjectTime = Registry().stackGetTimeForWorker;
}

void WorkerCollision::Created() {
    CharacterCollision::Created();
    isAI = true;
    worker = Owner().Get<Worker>();
}

void WorkerCollision::TriggerEntered(Collider& other) {
    if (worker->Bought()) CharacterCollision::TriggerEntered(other);
}

void WorkerCollision::GetUpIfYouAreSittingAndTryToMove() {
    // The flag is cleared as it is read, so repeated calls change the animation once for each time
    // it sat down.
    if (std::exchange(characterSitting, false)) animation->NotCarryingInHand();
}

void WorkerAnimationForNonBuyable::Update() {
    const float speed = glm::length(navMeshAgent->Velocity());
    SetAnimation(speed == 0, speed, walkingLimitSpeed);
}

void WorkerAnimation::Started() {
    worker = Owner().Get<Worker>();
    navMeshAgent = worker->navMeshAgent;
    // Dated back so that the first wave comes early: started at 100, it stores 95, and the 15
    // seconds have passed just after 110.
    lastHandWaveTime = Time().Now() + kFirstWave - kWaveInterval;
}

void WorkerAnimation::SetAnimation(bool isRelease, float speed, float walkingLimit) {
    const bool hired = worker->Bought();
    const bool waits = !hired && !worker->isGoingToFirstPos;
    CharacterAnimation::SetAnimation(isRelease || waits, speed, walkingLimit);
    // True only for a hired worker that stands still; a waiting one gets the release pose above
    // instead.
    animator->SetBool("isBought", hired && (isRelease || speed == 0));
    if (!waits || Time().Now() - lastHandWaveTime <= kWaveInterval) return;
    animator->SetTrigger("Hand");
    lastHandWaveTime = Time().Now();
}

}  // namespace spud
