/*
 * Counts down in steps of more than a second of game time, then raises TimeEnded and hides.
 */
#include "meta/timer_canvas.h"

#include <fmt/core.h>

#include "platform/core/game_clock.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace spud {

void TimerCanvas::SetTimer(float time) {
    counterTime = time;
    Owner().SetActive(true);
}

void TimerCanvas::Update() {
    if (counterTime < 0 || Time().Now() - lastTickTime <= 1) return;
    lastTickTime = Time().Now();
    Show(static_cast<int>(counterTime));
    // From 3 the ticks show 00:03, 00:02, 00:01 and 00:00; the fourth ends the countdown.
    if (counterTime >= 1) {
        counterTime -= 1;
        return;
    }
    counterTime = -1;
    TimeEnded.Raise();
    Owner().SetActive(false);
}

void TimerCanvas::Show(int seconds) {
    timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace spud
