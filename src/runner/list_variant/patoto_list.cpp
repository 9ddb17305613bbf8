/*
 * Keeps the list of potatoes and makes them trail the player. ParentCons adds a potato and splits
 * its following in two: a FollowConstraint ties it to the one before, while CopyPatotoManager
 * smooths its sideways position towards the player's. Index 0 is meant for the seed, which AddSeed
 * puts in.
 */
#include "runner/list_variant/patoto_list.h"

#include "platform/animation/follow_constraint.h"
#include "platform/animation/spin.h"
#include "platform/core/game_clock.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "runner/list_variant/patoto_entity.h"
#include "runner/track_tags.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr float kLagPerPotato = 0.03f;  // seconds
constexpr float kSwellTime = 0.05f;     // seconds each way
const Vec3 kLinkOffset{0, -1.5f, 0};    // the potatoes lie turned, so that this points down the track

}  // namespace

Ref<PatotoListManager> PatotoListManager::Find() { return FindByName("PATOTO_LIST")->Get<PatotoListManager>(); }

void PatotoListManager::AddSeed() { patotos.push_back(FindByTag(track_tags::kPlayer)->Find("_Patoto_Main")); }

void CopyPatotoManager::Created() {
    player = FindByTag(track_tags::kPlayer);
    patotoListManager = PatotoListManager::Find();
}

void CopyPatotoManager::Started() { FirstPos = Owner().Position(); }

void CopyPatotoManager::Update() {
    const Vec3 here = Owner().Position();
    // The goal keeps the potato's own z, so progress along the track is left to the link. Height
    // is drawn back to where it started.
    const Vec3 goal{player->Position().x, FirstPos.y, here.z};
    Owner().SetPosition(SmoothDamp(here, goal, velocity, movementTime, kInfinity, Time().Delta()));
}

void CopyPatotoManager::ParentCons(Object& patoto) {
    std::vector<Ref<Object>>& line = patotoListManager->patotos;
    if (!Contains(line, patoto)) line.push_back(patoto);
    const int length = Count(line);

    CopyPatotoManager& trailing = *patoto.Get<CopyPatotoManager>();
    // The lag grows with the place in the line: the fourth potato gets 4 * 0.03 = 0.12 seconds.
    trailing.movementTime = static_cast<float>(length) * kLagPerPotato;
    trailing.SetEnabled(true);

    FollowConstraint& link = *patoto.Get<FollowConstraint>();
    // A newly added potato is last, so length - 2 is the one before it: at length 3 it follows
    // index 1. A potato alone follows the player.
    link.source = length < 2 ? player : line[length - 2];
    link.offset = kLinkOffset;
    link.SetEnabled(true);

    patoto.GetInChildren<PatotoEntity>()->autoRotate->SetEnabled(true);
    if (length > 2) Run(TolvaranFailing());
}

Sequence CopyPatotoManager::TolvaranFailing() {
    // A copy, since potatoes may be lost while the swell is under way.
    const std::vector<Ref<Object>> line = patotoListManager->patotos;
    // The swell starts at the front and stops short of index 0.
    for (int i = Count(line) - 1; i >= 1; --i) {
        if (line[i]) Tween::Scale(*line[i], 1.1f, kSwellTime);
        // The extra millisecond lets the growth end before the shrinking starts on the same scale.
        co_await Seconds(kSwellTime + 0.001f);
        // Tested again, since the potato may have been destroyed during the wait.
        if (line[i]) Tween::Scale(*line[i], 1.0f, kSwellTime);
    }
}

}  // namespace spud
