/*
 * Measures frames of a crowd of triggers, with kinematic spheres circling boxes while a child of
 * each sphere pulses in size. BuildCrowd lays out the grid, and all orbiters add to one counter
 * owned by the benchmark, which is reported per frame.
 */
#include <cmath>

#include "frames.h"
#include "platform/core/game_clock.h"
#include "platform/host/headless/headless_host.h"
#include "platform/physics/body.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace spud {
namespace {

constexpr float kGridSpacing = 3;
constexpr float kOrbitRadius = 1.1f;

/// Circles a point and counts the triggers that it enters.
class Orbiter : public Component {
public:
    Orbiter(Vec3 center, int phase, uint64_t& enters) : center(center), phase(phase), enters(enters) {}

    void TriggerEntered(Collider& /*other*/) override { ++enters; }

private:
    void Update() override {
        // Two radians a second make a turn last about 3.14 seconds, and the phase keeps the
        // spheres out of step.
        const double angle = 2 * Time().Now() + phase;
        Owner().SetPosition(center + kOrbitRadius * Vec3{std::cos(angle), 0, std::sin(angle)});
    }

    Vec3 center;
    int phase;  ///< radians
    uint64_t& enters;
};

void BuildCrowd(Scene& scene, int count, uint64_t& enters) {
    // Rounding up makes room for all: 1000 gives 32 columns, with 8 objects in the last row.
    const auto side = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
        const Vec3 center = kGridSpacing * Vec3{i % side, 0, i / side};
        scene.Add("Box", center).Add<BoxCollider>(Vec3{1}).AsTrigger();

        Object& sphere = scene.Add("Sphere", center);
        sphere.Add<SphereCollider>(0.5f).AsTrigger();
        sphere.Add<KinematicBody>();
        sphere.Add<Orbiter>(center, i, enters);
        Tween::Scale(sphere.AddChild("Pulse"), 1.1f, 0.25f).SetLoops(kForever, Loop::Yoyo);
    }
}

void CrowdedScene(benchmark::State& state) {
    // Declared before the engine, so that it outlives the orbiters that refer to it.
    uint64_t enters = 0;
    HeadlessHost host;
    Engine engine(host, 1);
    World::Current().Build([&](Scene& scene) { BuildCrowd(scene, static_cast<int>(state.range(0)), enters); });
    WarmUp(engine, 7);
    // Drops what was counted during the warm-up.
    enters = 0;
    MeasureFrames(state, engine);
    state.counters["enters"] = PerFrame(enters);
}

BENCHMARK(CrowdedScene)->Name("crowded_scene")->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spud
