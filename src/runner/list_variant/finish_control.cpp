/*
 * Raises onFinished two seconds after the first potato crosses, unless newWin is set, and changes
 * the runner's speed.
 */
#include "runner/list_variant/finish_control.h"

#include "platform/physics/collider.h"
#include "platform/scene/world.h"
#include "runner/swerve_controller.h"
#include "runner/track_tags.h"

namespace spud {

void FinishControl::Started() { si = FindByType<SwerveController>(); }

void FinishControl::TriggerEntered(Collider& other) {
    if (!other.Owner().HasTag(track_tags::kLinePotato)) return;
    if (firstTime && !newWin) {
        firstTime = false;
        CallLater("FinishNew", 2, [this] { FinishNew(); });
    }
    // Set at each potato's crossing, whether or not it started the countdown.
    si->_moveSpeed = 11;
}

}  // namespace spud
