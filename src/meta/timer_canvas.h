#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace spud {

class Text;

/// A countdown in minutes and seconds of game time. It hides itself when it runs out.
class TimerCanvas : public Component {
public:
    Event<> TimeEnded;
    Ref<Text> timerText;

    /// Shows it, with this many seconds in place of what was left.
    void SetTimer(float time);

private:
    void Update() override;
    void Show(int seconds);

    float counterTime = 0;    ///< seconds still to show; -1 when stopped
    double lastTickTime = 0;  ///< game time
};

}  // namespace spud
