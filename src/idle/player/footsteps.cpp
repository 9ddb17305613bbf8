/*
 * Picks a footstep sound by the floor under a character. The probe at its feet keeps the type of
 * the last floor it touched, and each foot-down marker in a clip reads it.
 */
#include "idle/player/footsteps.h"

#include "platform/physics/collider.h"
#include "shell/sound_manager_general.h"

namespace spud {

void IdleCharacterFloorTrigger::TriggerStayed(Collider& other) {
    // Colliders without a Floor leave the type alone.
    if (const Ref<Floor> floor = other.Owner().Get<Floor>()) type = floor->type;
}

void IdleCharacterAnimationEvents::Created() {
    floorTrigger = Owner().Find("FloorTrigger")->Get<IdleCharacterFloorTrigger>();
}

void IdleCharacterAnimationEvents::FootStep() {
    const Ref<SoundManagerGeneral> sound = SoundManagerGeneral::Instance();
    if (!sound || floorTrigger->type == FloorType::Types::None) return;
    const bool wet = floorTrigger->type == FloorType::Types::Water;
    sound->PlayRandomFootstepSound(wet ? sound->Sounds().footStepSoundsOnWater
                                       : sound->Sounds().footStepSoundsOnRock);
}

}  // namespace spud
