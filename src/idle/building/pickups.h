#pragma once

#include "idle/production/pool.h"

namespace spud {

/// A gem to pick up, tagged "Diamond". It bounces off, any way, whenever it appears.
class Diamond : public Component, public PoolObject {
public:
    static constexpr float kJumpDistance = 6;  ///< metres

    void SendBackToPool() override;

private:
    void Enabled() override;
};

/// A short burst of bills from the child "PathInstantiatePoint".
class MoneyInstantiateSystem : public Component {
public:
    Template pathMoney;  ///< a bill that moves by itself

private:
    void Started() override { Run(Burst()); }
    Sequence Burst();
};

}  // namespace spud
