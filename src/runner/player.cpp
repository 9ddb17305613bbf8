/*
 * Places the first potatoes at the player's position and carries the player over ramps.
 * TriggerEntered hands a ramp to ZipZip, which compares the heights of the ramp's target and the
 * player: a lower target means a straight slide, any other a jump.
 */
#include "runner/player.h"

#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "runner/floors.h"
#include "runner/potato_link.h"
#include "runner/run_manager.h"
#include "runner/swerve_controller.h"
#include "runner/track_objects.h"
#include "runner/track_tags.h"

namespace spud {

Sequence Player::PlaceFirstPotatoes() {
    for (int i = 0; i < firstPotatoCount; ++i) {
        Instantiate(GManager::Instance()->PotatoPrefab, Owner().Position(),
                    Euler(PlatformManager::kPotatoAngles));
        co_await Seconds(0.01f);
    }
}

void Player::TriggerEntered(Collider& other) {
    if (other.Owner().HasTag(track_tags::kRamp)) ZipZip(other.Owner());
    if (other.Owner().HasTag(track_tags::kFinishHand)) GManager::Instance()->TotallyFinished();
}

void Player::ZipZip(Object& zipzip) {
    const Object& target = *zipzip.Find("Target");
    // The landing height comes from the floor piece nearest to the target, plus the ride height.
    // The target's own height only settles the direction.
    const Vec3 landing{target.Position().x, GetClosestZemin(target).y + kRideHeight, target.Position().z};
    if (target.Position().y < Owner().Position().y) {
        // On the way down x is left alone, while the jump also moves the player to the target's x.
        Tween::MoveY(Owner(), landing.y, kRampTime).SetEase(Ease::Linear);
        Tween::MoveZ(Owner(), landing.z, kRampTime).SetEase(Ease::Linear);
        return;
    }
    // Only the way up needs an open ramp. The qualified name is required because this method hides
    // the component type of the same name.
    if (!zipzip.Get<spud::ZipZip>()->IsOpen()) return;

    const Ref<SwerveController> si = Owner().Get<SwerveController>();
    si->spX = 0;
    // The callback holds its own copy of si, since it runs on landing, after this method has
    // returned.
    Tween::Jump(Owner(), landing, kRampJumpPower, 1, kRampTime).SetEase(Ease::Linear).OnComplete([si] {
        si->SetFirstgSpeed();
    });
}

Vec3 Player::GetClosestZemin(const Object& tr) const { return ClosestFloor(tr)->Position(); }

void PlatformPosFixer::Started() {
    for (Object* child : Owner().Children()) {
        // Children are picked by name, so others under this object keep their place.
        if (child->name.find("Platform") != std::string::npos) Tween::MoveX(*child, 0, 0.01f);
    }
}

}  // namespace spud
