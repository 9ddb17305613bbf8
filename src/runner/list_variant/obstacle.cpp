/*
 * Applies an obstacle's effect to the potato that touches it, and keeps sliding walls and stamps
 * moving. TriggerEntered branches on obstacleType; changes to the line are left to PatotoEntity,
 * while effects, vibrations, the push-back and the end of the game are dealt with here.
 */
#include "runner/list_variant/obstacle.h"

#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "runner/list_variant/patoto_entity.h"
#include "runner/run_manager.h"
#include "runner/track_tags.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

// Marks the push-back tween, so that it can be stopped early by its id.
constexpr int kPushBackId = 5;

void ToAndFro(Tween tween) { tween.SetEase(Ease::Linear).SetLoops(kForever, Loop::Yoyo); }

}  // namespace

void Obstacle::Started() {
    CallLater(1, [this] { StartMoving(); });
}

void Obstacle::StartMoving() {
    // The wall swings between its starting place and x = -2, one second each way.
    if (obstacleType == kWall && move) ToAndFro(Tween::LocalMoveX(Owner(), -2, 1));
    if (obstacleType == kMasher) ToAndFro(Tween::LocalMoveY(*patotoMesher, 1, 0.3f));
}

void Obstacle::TriggerEntered(Collider& other) {
    if (!other.Owner().HasTag(track_tags::kLinePotato)) return;
    PatotoEntity& potato = *other.Owner().Get<PatotoEntity>();
    switch (obstacleType) {
        case kKiller:
            return Kill(potato);
        case kMasher:
            return Mash(potato);
        case kWall:
            potato.FirstTouch();
            Bump(potato);
            return Vibrations::Heavy(false);
        case kRubbishWall:
            potato.RubbishWall();
            Bump(potato);
            return Vibrations::Medium(false);
    }
}

void Obstacle::Kill(PatotoEntity& potato) {
    // Unlike FirstTouch, Discard does not spare the seed, and losing the seed ends the game.
    potato.Discard();
    if (potato.mainPatoto) GManager::Instance()->GameOver();
    Vibrations::Light(false);
}

void Obstacle::Mash(PatotoEntity& potato) {
    meshVFX->Play();
    (potato.fry ? meshedPatotoFry : meshedPatoto)->SetActive(true);
    // The seed survives this, though the mash is shown for it as well.
    potato.FirstTouch();
    Vibrations::Medium(false);
}

void Obstacle::Bump(const PatotoEntity& potato) {
    wallVFX->Play();
    if (!potato.mainPatoto) return;

    Object& player = *FindByName("_Player");
    // The move would take 2 seconds for 10 units but is stopped after 0.7. At linear speed that is
    // about 3.5 units, so a player at z = 50 ends near 46.5.
    Tween::LocalMoveZ(player, player.LocalPosition().z - 10, 2).SetEase(Ease::Linear).SetId(kPushBackId);
    CallLater(0.7f, [] { Tween::KillAllWithId(kPushBackId); });
    if (player.LocalPosition().y > 3) Tween::LocalMoveY(player, 1.4f, 0.1f);
}

}  // namespace spud
