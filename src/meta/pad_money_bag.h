#pragma once

#include "platform/scene/world.h"

namespace spud {

/// Beside a buy pad or an upgrade pad: now and then it puts down a money bag for a player who has run dry
/// there.
class PadMoneyBag : public Component {
public:
    Template moneyRV;
    Ref<Object> moneyRVPoint;
    Ref<Object> oldArea;  ///< a buy pad's only: the bag goes with it, and has no successor

    // Both do nothing for a pad that has no bag.

    /// The wallet is empty and the pad partly paid. The chance is drawn once in a stay.
    static void PlayerRanDry(const Object& pad);
    static void PlayerLeft(const Object& pad);

private:
    void SpawnRv();

    bool moneyRVInScene = false;
    bool moneyRVCheckedOnce = false;
};

}  // namespace spud
