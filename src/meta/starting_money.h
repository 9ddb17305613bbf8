#pragma once

#include "platform/scene/component.h"

namespace spud {

class Moneys;

/// Beside a pile whose bills are given once: it counts those taken, so that a pile laid out again when the
/// restaurant reopens holds only those left.
class StartingMoney : public Component {
public:
    bool IsTouched() const { return taken > 0; }

private:
    void Created() override;
    void LateUpdate() override;

    Ref<Moneys> pile;
    int takenBefore = 0;  ///< bills, on earlier visits
    int taken = 0;        ///< in all
};

}  // namespace spud
