#include "content/runner/running_chef.h"

#include "content/art/effects.h"
#include "content/art/mascot.h"
#include "content/runner/track_measures.h"
#include "platform/animation/animator.h"
#include "platform/core/game_clock.h"
#include "runner/run_manager.h"

namespace spud {
namespace {

constexpr float kChefScale = 0.62f;
constexpr float kBehindPlayer = 1.7f;  // any closer and his hat would hide the main potato
const Vec3 kChefOffset{0, -track::kPotatoHeight, -kBehindPlayer};

// clang-format off
/// He stands beside the first potato, clear of the prompt, and leans back to face the camera.
Clip Greeting() {
    return Clip::Looping(1.1f)
        .MoveX(Hold(-3.6f)).MoveZ(Hold(4.2f)).MoveY(Hold(0.1f)).TurnY(Hold(168)).TurnX(Hold(-22)).TurnZ(Swing(4))
        .Squash({{0, 1}, {0.25f, 1.04f}, {0.5f, 1}, {0.75f, 1.04f}})
        .On("WavingArm").TurnZ({{0, -10}, {0.25f, 35}, {0.5f, -10}, {0.75f, 35}});
}

Clip Running() {
    return Clip::Looping(0.36f)
        .TurnX(Hold(8)).TurnY(Swing(11)).TurnZ(Swing(5))
        .MoveY({{0, 0.3f}, {0.25f, 0}, {0.5f, 0.3f}, {0.75f, 0}})
        .Raise(0.25f, "Step").Raise(0.75f, "Step")
        .On("LeftLeg").TurnX(Swing(70))
        .On("RightLeg").TurnX(Swing(-70))
        .On("WavingArm").TurnY(Swing(40)).TurnZ(Hold(-35))
        .On("BucketArm").TurnY(Swing(22));
}

Clip Leaping() {
    return Clip::Looping(0.4f)
        .TurnX(Hold(12))
        .On("LeftLeg").TurnX(Hold(70))
        .On("RightLeg").TurnX(Hold(-60))
        .On("WavingArm").TurnZ(Wave(20, 45))
        .On("BucketArm").TurnZ(Wave(-25, -45));
}

Clip Cheering() {
    return Clip::Looping(0.6f)
        .TurnY(Wave(168, 192)).TurnX(Hold(-10))
        .MoveY({{0, 0}, {0.5f, 0.9f, Ease::OutQuad}, {1, 0, Ease::InQuad}})
        .Squash({{0, 0.86f}, {0.25f, 1.08f}, {0.7f, 1.02f}})
        .On("LeftLeg").TurnZ(Wave(0, -25))
        .On("RightLeg").TurnZ(Wave(0, 25))
        .On("WavingArm").TurnZ(Wave(0, 50))
        .On("BucketArm").TurnZ(Wave(0, -40));
}

/// He sits on the floor and shakes his head.
Clip Moping() {
    return Clip::Looping(1.6f)
        .TurnY(Wave(168, 192)).TurnX(Hold(-14)).MoveY(Hold(-0.3f))
        .Squash(Wave(0.94f, 0.9f))
        .On("LeftLeg").TurnX(Hold(-65))
        .On("RightLeg").TurnX(Hold(-65))
        .On("WavingArm").TurnZ(Hold(-95))
        .On("BucketArm").TurnZ(Hold(25))
        .On("Grin").Show(Hold(0))
        .On("Frown").Show(Hold(1));
}
// clang-format on

const SharedController& ChefController() {
    static const SharedController controller = [] {
        AnimatorController c;
        c.AddTriggered("Greet", Greeting(), 0.25f);
        c.AddTriggered("Stand", Clip::Looping(1.2f).Squash(Wave(1, 1.04f)));
        c.AddTriggered("Run", Running(), 0.35f);
        c.AddTriggered("Leap", Leaping());
        c.AddTriggered("Cheer", Cheering(), 0.3f);
        c.AddTriggered("Mope", Moping(), 0.35f);
        return c.Share();
    }();
    return controller;
}

ParticleSettings FootDust() {
    ParticleSettings dust = effects::DustPuff();
    dust.colors = {kWhite.WithAlpha(0.5f)};
    dust.fades = true;
    dust.burst = 4;
    dust.speed = {1, 2.5f};
    dust.lifetime = {0.25f, 0.4f};
    dust.size = {0.22f, 0.38f};
    return dust;
}

/// Picks the chef's act from the state of the run and from how he is being moved, and turns him into the
/// steering.
class ChefActor : public Component {
public:
    Ref<Animator> animator;

private:
    void Started() override { lastPosition = Owner().Parent()->Position(); }

    void LateUpdate() override {
        const float delta = Time().Delta();
        if (delta <= 0) return;
        const Vec3 player = Owner().Parent()->Position();
        const Vec3 moved = player - std::exchange(lastPosition, player);
        velocity = glm::mix(velocity, moved / delta, Clamp01(kSmoothing * delta));
        // On the way down the floor behind the player is higher, and he would wade through it.
        const float slope = Clamp01(-velocity.y / std::max(velocity.z, kRunningSpeed));
        Owner().SetPosition(player + kChefOffset + kUp * slope * kBehindPlayer);
        const float turn = glm::clamp(velocity.x * kTurnPerSpeed, -kMostTurn, kMostTurn);
        Owner().SetEulerAngles({0, turn, -0.3f * turn});
        animator->SetTrigger(Act(*GManager::Instance()));
    }

    std::string_view Act(const GManager& run) {
        hasRun |= run.isGameStarted;
        if (!run.isGameStarted) return hasRun ? "Mope" : "Greet";
        if (std::abs(velocity.y) > kAirborneSpeed) return "Leap";
        if (std::abs(velocity.z) > kRunningSpeed) return "Run";
        return run.IsFinishLineReached && !run.isGamePaused ? "Cheer" : "Stand";
    }

    static constexpr float kSmoothing = 14;    ///< share of the way each second
    static constexpr float kTurnPerSpeed = 4;  ///< degrees for each metre a second sideways
    static constexpr float kMostTurn = 40;
    static constexpr float kAirborneSpeed = 2;  ///< metres a second, up or down
    static constexpr float kRunningSpeed = 1.5f;

    Vec3 lastPosition{0};
    Vec3 velocity{0};
    bool hasRun = false;
};

}  // namespace

void AddRunningChef(Object& player) {
    Object& chef = player.AddChild("Chef");
    chef.SetRotation(kNoRotation);
    chef.SetPosition(player.Position() + kChefOffset);
    chef.SetLocalScale(kChefScale);
    Animator& animator = AddMascot(chef, Vec3{0}, MascotDetail::Distant).Add<Animator>(ChefController());
    chef.Add<ChefActor>().animator = animator;

    ParticleSystem& dust = AddEffect(chef, "Dust", FootDust(), {0, 0.2f, -0.6f});
    animator.onClipEvent.Subscribe(dust, [&dust](std::string_view) { dust.Play(); });
}

}  // namespace spud
