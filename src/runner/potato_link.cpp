/*
 * Ties one potato to the line: it eases sideways after the player while a constraint holds it
 * ahead of its neighbour. Touches go on to MainPlatformManager, whose list is shared by all links
 * and edited here directly. Each way of leaving combines unlinking, cutting the list and throwing
 * or destroying, and then has the main potato chosen anew, which can end the run.
 */
#include "runner/potato_link.h"

#include "platform/animation/follow_constraint.h"
#include "platform/core/game_clock.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "runner/floors.h"
#include "runner/potato.h"
#include "runner/potato_line.h"
#include "runner/track_tags.h"
#include "shell/lists.h"

namespace spud {
namespace {

const Vec3 kLinkOffset{0, -PlatformManager::kSpacing, 0};  // in the axes of the one behind
/// A thrown potato that lands this close to the finish line, or beyond it, could never be picked up.
constexpr float kFinishMargin = 5;

}  // namespace

void PlatformManager::Created() {
    player = FindByTag(track_tags::kPlayer);
    mainPlatformManager = player->GetInChildren<MainPlatformManager>();
    potatoX = Owner().Get<PotatoX>();
    col = Owner().Get<Collider>();
}

void PlatformManager::Update() {
    const Vec3 position = Owner().Position();
    // Only x differs from the current position, so the damping changes neither the height nor the
    // place along the track.
    const Vec3 target{player->Position().x, position.y, position.z};
    Owner().SetPosition(SmoothDamp(position, target, velocity, movementTime, kInfinity, Time().Delta()));
}

void PlatformManager::TriggerEntered(Collider& other) {
    // A loose potato passes no touches on, so potatoes lying on the track do not gather each
    // other.
    if (!Owner().HasTag(track_tags::kLoosePotato)) mainPlatformManager->Touch(*this, other.Owner());
}

void PlatformManager::ParentCons(Object& platform) { mainPlatformManager->Join(*this, platform); }

Sequence PlatformManager::TolvaranScale() { return mainPlatformManager->TolvaranScale(); }

void PlatformManager::Follow(Object& behind) {
    FollowConstraint& constraint = *Owner().Get<FollowConstraint>();
    constraint.source = behind;
    constraint.offset = kLinkOffset;
    constraint.SetEnabled(true);
}

void PlatformManager::DeactivateParentConstraint() {
    FollowConstraint& constraint = *Owner().Get<FollowConstraint>();
    constraint.source = nullptr;
    constraint.SetEnabled(false);
}

int PlatformManager::Place() const { return IndexOf(mainPlatformManager->platformList, Owner()); }

void PlatformManager::CutFrom(int place) { mainPlatformManager->platformList.resize(place); }

void PlatformManager::ThrowFrom(int place) {
    const std::vector<Ref<Object>>& line = mainPlatformManager->platformList;
    // ThrowThis leaves the list alone, so the indices stay valid until the cut. Its own choice of
    // a main potato still counts the thrown ones, so callers must choose again afterwards.
    for (int i = place; i < Count(line); ++i) line[i]->Get<PlatformManager>()->ThrowThis();
    CutFrom(place);
}

void PlatformManager::ThrowPlatforms() {
    const int place = Place();
    if (place < 1) return;
    // With player, A, B, C: a hit on C destroys C, a hit on B throws B and C, and a hit on A
    // throws nothing.
    if (place > 1 && mainPlatformManager->IsFront(Owner())) return DeleteThis();
    if (place > 1) ThrowFrom(place);
    mainPlatformManager->SetFirstPotatoAsMainPotato();
}

void PlatformManager::ThrowThis() {
    Owner().tag = track_tags::kLoosePotato;
    SetEnabled(false);
    // Off until the landing, so that it cannot be picked up in the air.
    col->SetEnabled(false);
    DeactivateParentConstraint();
    mainPlatformManager->SetFirstPotatoAsMainPotato();
    // On a ramp the flight already under way goes on, and its end switches the collider back on.
    if (potatoX->isFlying) return;

    Vec3 landing = Owner().Position();
    landing.x += Rng().Float(-2.5f, 2.5f);
    landing.z += Rng().Float(15, 20);
    const Vec3 lowerFloor = potatoX->PotatoPosYBugFixerForDusus(landing);
    // A zero vector means that no lower floor applies. Otherwise the result is the floor piece's
    // own position, so the ride height is added.
    if (lowerFloor != Vec3{0}) landing.y = lowerFloor.y + kRideHeight;
    Tween::Jump(Owner(), landing, 1, 1, 0.5f).OnComplete([this, z = landing.z] { Land(z); });
}

void PlatformManager::Land(float z) {
    if (z >= FindByTag(track_tags::kFinishLine)->Position().z - kFinishMargin) Destroy(Owner());
    col->SetEnabled(true);
    potatoX->PotatoPosYBugFixerForPisirme();
    potatoX->SetRotateScriptInChilds(false);
}

void PlatformManager::DestroyPlatforms() {
    const int place = Place();
    if (place < 1) return;
    const std::vector<Ref<Object>>& line = mainPlatformManager->platformList;
    for (int i = place; i < Count(line); ++i) Destroy(line[i]);
    CutFrom(place);
    mainPlatformManager->SetFirstPotatoAsMainPotato();
}

void PlatformManager::DeactivateParentConstraintAndRemoveFromList() {
    Owner().tag = track_tags::kGonePotato;
    LeaveAndCloseUp();
}

void PlatformManager::LeaveAndCloseUp() {
    const int place = Place();
    if (place < 1) return;
    std::vector<Ref<Object>>& line = mainPlatformManager->platformList;
    // The neighbours are linked before the erase shifts the indices. With player, A, B and A
    // leaving, B follows the player and its lag drops from 0.1 to 0.05 seconds. The front potato
    // has nobody ahead to relink.
    if (!mainPlatformManager->IsFront(Owner()))
        line[place + 1]->Get<PlatformManager>()->Follow(*line[place - 1]);
    DeactivateParentConstraint();
    line.erase(line.begin() + place);
    mainPlatformManager->RefreshLags();
    SetEnabled(false);
    mainPlatformManager->SetFirstPotatoAsMainPotato();
}

void PlatformManager::ThrowPlatformsForMoneyDoor() {
    // Starts one place ahead, since this potato is destroyed and not thrown. Without the check, a
    // place of -1 would throw from index 0, the player.
    if (const int place = Place(); place >= 1) ThrowFrom(place + 1);
    DeleteThis();
}

void PlatformManager::DeleteThis() {
    Remove(mainPlatformManager->platformList, Owner());
    mainPlatformManager->SetFirstPotatoAsMainPotato();
    Destroy(Owner());
}

void PlatformManager::DeletePlatform() {
    LeaveAndCloseUp();
    Destroy(Owner());
}

}  // namespace spud
