#pragma once

#include "idle/production/stack_machines.h"

namespace spud {

class Animator;
class ParticleSystem;

/// The fryer: it fills one bucket in each work cycle, needing no input, until its output is full.
class ChickenBucketMachine : public QuadrupleStackMachine {
public:
    bool isWorking = false;     ///< a cycle is running or about to run
    Ref<Object> firstPosition;  ///< where the pieces drop from
    Ref<Animator> animator;
    std::vector<Ref<ParticleSystem>> particleSystems;  ///< play while it works
    std::vector<Ref<Object>> vfxs;                     ///< shown while it works

    /// Stocks the pools, and begins a moment later.
    void StartWorking();
    /// Starts a cycle unless one is running, whatever the limit.
    void Work();
    /// Starts the next cycle, or stops at the limit.
    void CheckForMoreItemToProcess();
    void IncreaseLimit(int newLimit);
    void StartWorkingVisuals();
    void StopAnimations();
    /// Ends the effects.
    void Stop();

    void DetermineMachineToPlayerConnection(CharacterCollision& character) override;
    void GiveItemToPlayersHand(CharacterStack& stack) override;
    void CheckForWorkAfterUpgrade() override;

protected:
    void Enabled() override { isWorking = false; }
    void Started() override;

private:
    Sequence WorkCycle();
    Object& PutOutEmptyBucket();
    Sequence Fill(Ref<Object> bucket);
};

}  // namespace spud
