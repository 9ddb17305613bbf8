#pragma once

#include "idle/player/character_collision.h"
#include "platform/scene/world.h"

namespace spud {

class JoystickControl;
class RV;
class TipJarRV;
class UpgradeAreaNew;

/// The player in the zones: it adds the rows of PlayerZones, and works only while the stick is released.
class IdleCharacterCollision : public CharacterCollision {
public:
    Template moneyInstantiateSystem;  ///< a burst of bills
    Ref<Object> storeCamera;
    Ref<Object> gardenCamera;
    Ref<Object> factoryCamera;
    Ref<Object> halfWall;
    Ref<Object> fullWall;  ///< its Animator sinks it for a second on "Close", and then stands it up again

    bool onPackagingPosition = false;    ///< placed at the packaging spot during this stay
    Ref<UpgradeAreaNew> upgradeTouched;  ///< held beside the remembered zone
    Ref<RV> currentRV;
    Ref<TipJarRV> tipJarRV;
    bool onProcess = false;  ///< the speed pad has been tried during this stay

    /// Forgets the zone, and allows the next transfer at once.
    void NullValues();
    /// Forgets the zone if it is a VIP's.
    void NullValuesWhenVIPLeave();
    /// The pad under the player has been paid in full.
    void OpenedNewArea() { colliderTouched = nullptr; }
    /// The upgrade pad under the player has sold its level.
    void NullUpgrade();
    /// Forgets the zone, and lets go of the tip jar with its ring emptied.
    void NullTipJar();
    void InstantiateMoney();
    /// Picks up a loose bill for good.
    void SetMoney(Collider& other);
    /// Sinks the full wall, if it stands, and then shows the half one.
    Sequence SinkFullWall();

    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
    void CollisionUpdate(Collider& other) override;

protected:
    void Created() override;
    void Update() override;

private:
    Ref<JoystickControl> playerJoystick;
};

}  // namespace spud
