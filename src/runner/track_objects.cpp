/*
 * Holds the reactions of the few track objects that need their own code: the ramp's flash, the
 * raised floor's shadows and two finish triggers. They reach the line, the player and the finish
 * camera through GManager, and both triggers ignore whatever is not tagged as a line potato.
 */
#include "runner/track_objects.h"

#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"
#include "runner/potato_line.h"
#include "runner/run_manager.h"
#include "runner/track_tags.h"
#include "shell/lists.h"

namespace spud {

void ZipZip::Flash() {
    // Captures the looks by value, since the delayed call runs after Flash has returned.
    const auto showLook = [looks = Owner().Find("obj")](int shown) {
        for (const int look : {0, 1}) looks->Child(look)->SetActive(look == shown);
    };
    showLook(1);
    CallLater(0.01f, [showLook] { showLook(0); });
}

void PlatformKat::Started() {
    constexpr float kGroundFloor = -5;  // a section that starts this low is not a raised one
    StartRef = Owner().Child(0)->Find("0")->Position();
    EndRef = Owner().Child(0)->Find("1")->Position();
    // The wait lets GManager fill interactObjsAndPotatos in its own Started before the list is
    // read.
    if (StartRef.y > kGroundFloor) CallLater(0.5f, [this] { GetList(); });
}

void PlatformKat::GetList() {
    for (const Ref<Object>& object : GManager::Instance()->interactObjsAndPotatos) {
        if (!object) continue;
        const Vec3 at = object->Position();
        const bool beyondEnd = endPointRestricted && at.z > EndRef.z;
        // Start limits are inclusive, and z is bounded at the far end only when endPointRestricted
        // is set.
        if (at.z >= StartRef.z && at.y >= StartRef.y && !beyondEnd) oList.push_back(object);
    }
    EnableShadowOnGround(false);
}

void PlatformKat::EnableShadowOnGround(bool enb) {
    for (const Ref<Object>& object : oList) {
        if (!object) continue;
        for (const auto& renderer : object->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            renderer->castsShadow = enb;
        }
    }
}

void FinishZero::TriggerEntered(Collider& other) {
    if (!other.Owner().HasTag(track_tags::kLinePotato)) return;
    // Switched off at the first potato, so that those behind it do not start the move again.
    Owner().Get<BoxCollider>()->SetEnabled(false);
    Tween::MoveX(*GManager::Instance()->Player, 0, 0.2f);
}

void NewControlWin::TriggerEntered(Collider& other) {
    constexpr int kFurthestFollowed = 5;
    if (!other.Owner().HasTag(track_tags::kLinePotato)) return;
    const GManager& run = *GManager::Instance();
    const std::vector<Ref<Object>>& line = run.mainPlatformManager->platformList;
    // Two entries give slot 1, four give slot 3, and nine stop at slot 5.
    if (Count(line) >= 2) run.finishCam->follow = line[std::min(Count(line) - 1, kFurthestFollowed)];
}

}  // namespace spud
