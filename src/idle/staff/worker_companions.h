#pragma once

// A worker's own kinds of what every character has. All stand on the worker's object.

#include "idle/player/character_animation.h"
#include "idle/player/character_collision.h"
#include "idle/player/character_stack.h"

namespace spud {

class NavAgent;
class Worker;

class WorkerUI : public Component {
public:
    Ref<Object> upgrade;  ///< what comes with hiring: the upgrade pad

    void OpenUpgradeUI();
    void CloseUpgradeUI();
};

class WorkerStack : public CharacterStack {
protected:
    void Created() override;
    void Started() override;
};

/// Works the zones of the worker's job, once it is hired.
class WorkerCollision : public CharacterCollision {
public:
    bool receptionWorker = false;  ///< a cashier
    bool characterSitting = false;

    void TriggerEntered(Collider& other) override;
    bool UsesCashDesk() const override { return receptionWorker; }
    void GetUpIfYouAreSittingAndTryToMove() override;

protected:
    void Created() override;

private:
    Ref<Worker> worker;
};

/// Picks the gait from an agent's speed.
class WorkerAnimationForNonBuyable : public CharacterAnimation {
public:
    float walkingLimitSpeed = 1;  ///< metres a second, from which it runs
    Ref<NavAgent> navMeshAgent;

private:
    void Update() override;
};

/// The same, and a wave now and then for as long as nobody hires the worker.
class WorkerAnimation : public WorkerAnimationForNonBuyable {
public:
    void SetAnimation(bool isRelease, float speed, float walkingLimit) override;

private:
    void Started() override;

    Ref<Worker> worker;
    double lastHandWaveTime = 0;
};

}  // namespace spud
