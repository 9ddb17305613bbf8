/*
 * Carries out what befalls one potato of the list-based line: loss, being thrown loose, and the
 * dip. The line holds mainModel, the root, so searches, moves and destruction go through that and
 * not through this component's own object. Jump sets throwed for the length of the flight, and the
 * end of a dip reads it to decide whether the potato rises.
 */
#include "runner/list_variant/patoto_entity.h"

#include "platform/animation/follow_constraint.h"
#include "platform/animation/spin.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "runner/list_variant/patoto_list.h"
#include "runner/track_tags.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr float kThrowTime = 0.5f;  // seconds
constexpr float kDipTime = 0.5f;    // seconds each way
constexpr float kSunkHeight = -0.5f;
constexpr float kWholeHeight = 1.7f;
constexpr float kCutHeight = 1.4f;

void FollowAlongTrack(FollowConstraint& link, bool alsoHeight) {
    // Sideways movement belongs to CopyPatotoManager. Height is given up as well while a dip
    // animates it.
    link.followX = false;
    link.followY = alsoHeight;
    link.followZ = true;
}

}  // namespace

void PatotoEntity::Created() {
    patotoList = PatotoListManager::Find();
    chopModel = Owner().Child(0);
    noShellModel = Owner().Child(1);
    for (const Object* piece : chopModel->Children()) chopMesh.push_back(piece->Get<MeshRenderer>());
}

void PatotoEntity::FirstTouch() {
    std::vector<Ref<Object>>& line = patotoList->patotos;
    const int index = IndexOf(line, mainModel);
    // One that was thrown off keeps its tag, and so still meets obstacles.
    if (mainPatoto || index < 0) return;

    // With five in the line and a hit at index 2, those at 3 and 4 are thrown, 2 is destroyed, and
    // 0 and 1 stay. The line is cut after the loop, which still needs the entries ahead.
    for (int ahead = index + 1; ahead < Count(line); ++ahead)
        line[ahead]->GetInChildren<PatotoEntity>()->Jump();
    line.resize(index);
    Destroy(mainModel);
    if (line.empty()) patotoList->AddSeed();
}

void PatotoEntity::RubbishWall() {
    const std::vector<Ref<Object>>& line = patotoList->patotos;
    // The test for an empty line must come before back(), which is undefined on an empty vector.
    if (!mainPatoto && !line.empty() && line.back() == mainModel) Discard();
}

void PatotoEntity::Discard() {
    Remove(patotoList->patotos, mainModel);
    Destroy(mainModel);
}

void PatotoEntity::Jump() {
    if (mainPatoto) return;
    throwed = true;
    mainModel->tag = "Collect";
    // The touching part gets a different tag from the root, so a loose potato still sets off gates
    // and obstacles.
    Owner().tag = track_tags::kLinePotato;
    FollowConstraint& link = *mainModel->Get<FollowConstraint>();
    // The link is let go before the flight starts, or it would pull against the tween.
    link.SetEnabled(false);
    link.source = nullptr;

    const Vec3 flight{Rng().Float(-2.5f, 2.5f), 0, Rng().Float(15, 20)};
    Tween::Jump(*mainModel, mainModel->Position() + flight, 1, 1, kThrowTime);
    // The small margin lets the jump end before the flag is cleared.
    CallLater(kThrowTime + 0.02f, [this] {
        throwed = false;
        autoRotate->SetEnabled(false);
    });
}

void PatotoEntity::FryDown() {
    if (!mainPatoto) FollowAlongTrack(*mainModel->Get<FollowConstraint>(), false);
    Tween::LocalMoveY(*mainModel, kSunkHeight, kDipTime).SetOwner(*this).OnComplete([this] {
        // A potato that is in the air when the dip ends is not lifted; it just gets its link
        // settings back.
        throwed ? ResetThrowState() : Rise();
    });
}

void PatotoEntity::Rise() {
    // The bit test covers both cut types, which rest lower than a whole or merely peeled potato.
    Tween::LocalMoveY(*mainModel, patotoType & kCut ? kCutHeight : kWholeHeight, kDipTime);
}

void PatotoEntity::ResetThrowState() {
    FollowAlongTrack(*mainModel->Get<FollowConstraint>(), true);
    throwed = false;
}

void PatotoEntity::CupsDown() {
    Tween::LocalMoveY(*mainModel, kSunkHeight, kDipTime);
    for (const Ref<MeshRenderer>& piece : chopMesh) piece->SetEnabled(false);
}

}  // namespace spud
