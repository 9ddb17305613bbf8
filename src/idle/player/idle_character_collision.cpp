/*
 * Lets the player work the zones it stands in. Trigger events go to the base class first and then
 * to the rows of PlayerZones(). Entering and leaving count whatever the stick does, but the work
 * of a stay waits until it is released. An upgrade pad is held in upgradeTouched, apart from the
 * other zones, and Update() works it.
 */
#include "idle/player/idle_character_collision.h"

#include "economy/pack_money_manager.h"
#include "idle/building/upgrades.h"
#include "idle/player/character_stack.h"
#include "idle/player/joystick_control.h"
#include "idle/player/zone_rule.h"
#include "idle/tags.h"
#include "meta/rv.h"
#include "meta/tip_jar.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "shell/sound_manager_general.h"

namespace spud {
namespace {

using PlayerRule = ZoneRule<IdleCharacterCollision>;

constexpr float kBurstLifetime = 3;  // seconds
constexpr float kWallSinkTime = 1;   // seconds

// A zone on the highlight layer needs a "Background" child with an Image. The marker that swells
// is the second child, or the first where there is only one.
void Highlight(Object& zone, bool lit) {
    if (zone.layer != kHighlightLayer) return;
    zone.Find("Background")->Get<Image>()->color.a = lit ? 1 : kRestingZoneAlpha;
    SwellMarker(*zone.Child(zone.ChildCount() > 1 ? 1 : 0), lit);
}

}  // namespace

void IdleCharacterCollision::Created() {
    CharacterCollision::Created();
    playerJoystick = Owner().Get<JoystickControl>();
}

void IdleCharacterCollision::Update() {
    CharacterCollision::Update();
    // The upgrade pads have no stay step in PlayerZones(), so this call, made each frame while the
    // stick is released, does their work.
    if (upgradeTouched && playerJoystick->isRelase) upgradeTouched->OpeningProcess();
}

void IdleCharacterCollision::TriggerEntered(Collider& other) {
    Highlight(other.Owner(), true);
    CharacterCollision::TriggerEntered(other);
    RunZoneStep(PlayerZones(), &PlayerRule::enter, *this, other);
}

void IdleCharacterCollision::TriggerExited(Collider& other) {
    Highlight(other.Owner(), false);
    CharacterCollision::TriggerExited(other);
    RunZoneStep(PlayerZones(), &PlayerRule::exit, *this, other);
}

void IdleCharacterCollision::CollisionUpdate(Collider& other) {
    // A zone that is switched off reports no exit, so the player would go on working it from anywhere.
    if (!other.IsRunning()) return Forget(other);
    // Of the player's rows only the buy pads have a pass step, which breaks off the payment.
    if (!playerJoystick->isRelase) return RunZoneStep(PlayerZones(), &PlayerRule::pass, *this, other);
    CharacterCollision::CollisionUpdate(other);
    RunZoneStep(PlayerZones(), &PlayerRule::stay, *this, other);
}

void IdleCharacterCollision::NullValues() {
    colliderTouched = nullptr;
    stack->lastCollectionTime = 0;
}

void IdleCharacterCollision::NullUpgrade() {
    upgradeTouched = nullptr;
    stack->lastCollectionTime = 0;
}

void IdleCharacterCollision::NullValuesWhenVIPLeave() {
    // A zone of another kind entered in the meantime stays remembered.
    if (colliderTouched && colliderTouched->Owner().HasTag(Tags::VipAcception)) colliderTouched = nullptr;
}

void IdleCharacterCollision::NullTipJar() {
    colliderTouched = nullptr;
    if (!tipJarRV) return;
    tipJarRV->fillingImage->SetFillAmount(0);
    tipJarRV = nullptr;
}

void IdleCharacterCollision::InstantiateMoney() {
    DestroyAfter(Instantiate(moneyInstantiateSystem, Owner().Position(), kNoRotation), kBurstLifetime);
}

void IdleCharacterCollision::SetMoney(Collider& other) {
    Destroy(other.Owner());
    PackMoneyManager::Instance()->CreateMoney(1, true, other.Owner().Position(), false, false, 0, false, true);
    PlayLibraryEffect(&Sounds::getMoney);
}

Sequence IdleCharacterCollision::SinkFullWall() {
    if (!fullWall->IsActive()) co_return;
    fullWall->Get<Animator>()->SetTrigger("Close");
    co_await Seconds(kWallSinkTime);
    // The swap comes as the wall has just sunk. Much later, its Animator would already be standing
    // it up again.
    halfWall->SetActive(true);
    fullWall->SetActive(false);
}

}  // namespace spud
