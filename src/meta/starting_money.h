#pragma once

#include "platform/scene/component.h"

namespace spud {

class Moneys;

/// Beside a pile: its bills lie there once. When the player has touched one, all the others follow.
class StartingMoney : public Component {
public:
    bool IsTouched() const { return taken > 0; }

private:
    void Created() override;
    void Update() override;
    void LateUpdate() override;

    Ref<Moneys> pile;
    int takenBefore = 0;  ///< bills, on earlier visits
    int taken = 0;        ///< in all
    double nextJump = 0;  ///< game time
};

}  // namespace spud
