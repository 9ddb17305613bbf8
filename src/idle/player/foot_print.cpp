/*
 * Leaves footprints, left and right in turn, that lie, fade and go back to the pool. For the
 * player, leaving the mud starts a timer, and steps make prints only until it runs out.
 */
#include "idle/player/foot_print.h"

#include "idle/tags.h"
#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"
#include "platform/ui/fade.h"
#include "platform/ui/image.h"
#include "shell/game_components.h"

namespace spud {
namespace {

constexpr float kLyingTime = 3;  // seconds
constexpr float kFadeTime = 1;   // seconds

}  // namespace

void FootPrintPool::Created() { Initialize(10); }

Sequence FootPrintPool::LeavePrint(Vec3 position, float yaw) {
    Object& print = Draw();
    print.SetPosition(position);
    // Tilted by 90 about x, the print takes its facing from z: a yaw of 30 gives 150.
    print.SetEulerAngles({90, 0, 180 - yaw});
    print.SetActive(true);
    co_await Seconds(kLyingTime);

    Image& image = *print.GetInChildren<Image>();
    const Tween fade = Fade(image, 0, kFadeTime);
    co_await Seconds(kFadeTime);
    // The print will be drawn again, so its alpha has to return to 1 or the next step would be
    // invisible. The fade is stopped first so that it can't overwrite that.
    fade.Kill();
    image.color.a = 1;
    CloseObjectAndAddList(print);
}

void FootPrint::CreateFootPrint() {
    if (!leftFootPoint || !rightFootPoint) return;
    // The field holds the side of the last print and starts at Right, so the first print is a left
    // one.
    const bool left = footPrintSide == LastFootPrintSide::Right;
    footPrintSide = left ? LastFootPrintSide::Left : LastFootPrintSide::Right;
    Registry().footPrintPool->Spawn((left ? leftFootPoint : rightFootPoint)->Position(), root->EulerAngles());
}

void FootPrintPlayer::CreateFootPrint() {
    if (timer > 0) FootPrint::CreateFootPrint();
}

// Stops at 0. Leaving mud again restores the full time instead of adding to what remains.
void FootPrintPlayer::Update() { timer = MoveTowards(timer, 0, Time().Delta()); }

void PlayerMudDetection::TriggerExited(Collider& other) {
    if (other.Owner().HasTag(Tags::Mud)) footPrintPlayer->PlayetExitTheMud();
}

}  // namespace spud
