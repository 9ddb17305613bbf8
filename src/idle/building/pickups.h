#pragma once

#include <optional>

#include "idle/production/pool.h"

namespace spud {

/// A gem to pick up, tagged "Diamond". It bounces off to the side whenever it appears.
class Diamond : public Component, public PoolObject {
public:
    static constexpr float kJumpDistance = 6;  ///< metres

    /// Of the next jump, in degrees from north. Without one it goes any way, walls notwithstanding.
    std::optional<float> heading;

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
