#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace spud {

class SwerveController;

/// The finish trigger of the list-based line. The line has no finish of its own: the scene binds one.
class FinishControl : public Component {
public:
    bool firstTime = true;
    bool newWin = false;  ///< something else finishes the level
    Event<> onFinished;   ///< once, two seconds after the first potato has crossed

    void TriggerEntered(Collider& other) override;

private:
    void Started() override;
    void FinishNew() { onFinished.Raise(); }

    Ref<SwerveController> si;
};

}  // namespace spud
