/*
 * Moves its object along x from where it starts, at constant speed, in an endless loop.
 */
#include "services/ads_at_plane.h"

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace spud {

void AdsAtPlane::Started() {
    firstPos = Owner().Position();
    Tween::MoveX(Owner(), firstPos.x + X_Range, Ucus_Time).SetEase(Ease::Linear).SetLoops(kForever);
}

}  // namespace spud
