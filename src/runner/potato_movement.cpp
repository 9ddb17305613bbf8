#include "platform/physics/collider.h"
#include "runner/floors.h"
#include "runner/potato.h"
#include "runner/potato_line.h"
#include "runner/run_manager.h"
#include "runner/swerve_controller.h"
#include "runner/track_objects.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

constexpr float kDipDepth = 2.2f;
constexpr int kKnockbackTweenId = 5;

}  // namespace

void PotatoX::GoDownAndUp() {
    PlaySound(SoundManager::SoundType::Kizartma, false);
    // A dip that begins during another, or in flight, comes back to the floor and not to where it began, or the
    // potato would be left sunk in the floor or hanging above it for the rest of the run.
    if (!dip.IsPlaying() && !isFlying) restingHeight = Owner().Position().y;
    dip.Kill();
    dip = Tween::Timeline(Owner())
              .Append(Tween::MoveY(Owner(), restingHeight - kDipDepth, 0.3f).SetEase(Ease::Linear))
              .Append(Tween::MoveY(Owner(), restingHeight, 0.4f).SetEase(Ease::Linear));
}

void PotatoX::KnockBack() {
    Object& player = *GManager::Instance()->Player;
    Tween::MoveZ(player, player.Position().z - 10, 2).SetEase(Ease::Linear).SetId(kKnockbackTweenId);
    Run(StopMoving());
}

Sequence PotatoX::StopMoving() {
    co_await Seconds(0.7f);
    Tween::KillAllWithId(kKnockbackTweenId);
}

void PotatoX::ZipZip(Object& zipzip) {
    const Object& target = *zipzip.Find("Target");
    const Vec3 landing{target.Position().x, RideHeightNear(target), target.Position().z};
    if (target.Position().y >= Owner().Position().y) {
        if (OpenRamp(zipzip)) JumpUp(zipzip, landing);
        return;
    }
    BeginFlight(landing);
    Tween::MoveY(Owner(), landing.y, kRampTime).SetEase(Ease::Linear).OnComplete([this] { EndFlight(); });
    Tween::MoveZ(Owner(), landing.z, kRampTime).SetEase(Ease::Linear);
}

/// Only the front potato opens a ramp, lining the player up with itself; any other that comes first blocks
/// it. So the line jumps as a whole or not at all.
bool PotatoX::OpenRamp(Object& ramp) {
    spud::ZipZip& state = *ramp.Get<spud::ZipZip>();
    if (state.isActive || state.isActiveDoubleCheck) return state.IsOpen();
    state.isActiveDoubleCheck = !CheckIfItIsLastPotato();
    if (state.isActiveDoubleCheck) return false;
    state.isActive = true;
    Object& player = *GManager::Instance()->Player;
    Tween::MoveX(player, Owner().Position().x, 0.1f);
    // Coming from the side he may have reached the ramp first. He must enter it anew, or be left behind.
    for (const bool enabled : {false, true}) player.Get<Collider>()->SetEnabled(enabled);
    return true;
}

void PotatoX::JumpUp(Object& ramp, Vec3 landing) {
    ramp.Get<spud::ZipZip>()->Flash();
    BeginFlight(landing);
    GManager::Instance()->si->spX = 0;
    Tween::Jump(Owner(), landing, kRampJumpPower, 1, kRampTime).SetEase(Ease::Linear).OnComplete([this] {
        EndFlight();
    });
    Vibrations::Medium(false);
    PlaySound(SoundManager::SoundType::Zipzip, true);
    if (isItMainPotato) ramp.Parent()->Get<PlatformKat>()->EnableShadowOnGround(true);
}

void PotatoX::BeginFlight(Vec3 landing) {
    isFlying = true;
    restingHeight = landing.y;
}

void PotatoX::EndFlight() {
    isFlying = false;
    Owner().Get<Collider>()->SetEnabled(true);
}

bool PotatoX::CheckIfItIsLastPotato() const {
    return GManager::Instance()->mainPlatformManager->IsFront(Owner());
}

Ref<Object> PotatoX::GetClosestZemin(const Object& tr) const { return ClosestFloor(tr); }

Vec3 PotatoX::PotatoPosYBugFixerForDusus(Vec3 normallyDususPos) const {
    const Ref<Object> section = GetClosestZemin(Owner())->Parent();
    if (!section || section->name != "PlatformZipZip") return Vec3{0};
    const Object& exit = *section->Parent()->Find("ZipZipExit");
    if (normallyDususPos.z < exit.Position().z) return Vec3{0};
    return GetClosestZemin(*exit.Find("Target"))->Position();
}

void PotatoX::PotatoPosYBugFixerForPisirme() {
    const float height = RideHeightNear(Owner());
    if (Owner().Position().y <= height) Tween::MoveY(Owner(), height, 0.1f).SetEase(Ease::Linear);
}

}  // namespace spud
