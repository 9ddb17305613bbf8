#pragma once

#include <vector>

#include "idle/production/pool.h"

namespace spud {

class IdleCharacterStack;

/// A ball that has been taken from the shelf. There is no pool of them: a binned one is gone.
class Ball : public Component, public PoolObject {
public:
    void SendBackToPool() override { Destroy(Owner()); }
};

/// The ball shelf ("raf"), beside a trigger tagged "RafBallArea". It hands out copies and slowly refills.
class BallDistributorManager : public Component {
public:
    std::vector<Ref<Object>> rafBalls;  ///< a hidden one has been taken
    Template ballTemplate;              ///< a Ball, which is given the material of the one on the shelf
    double lastInstantiateTime = 0;     ///< game time of the last refill

    /// A copy of the first ball on show, or nothing.
    Ref<Object> GetLastBall();
    // Each puts a ball straight onto one of the player's stacks, however full that is.
    void GetBallToHand();
    void GetBallToBack();

private:
    void Started() override;
    void Update() override;
    void StackBall(Object& point, std::vector<Ref<Object>>& stack);

    Ref<IdleCharacterStack> idleCharacterStack;
};

}  // namespace spud
