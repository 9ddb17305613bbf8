/*
 * Measures two costs of navigation in the same hall of tables: building the mesh, and running
 * frames while agents walk on it. Each Wanderer picks a new random goal once its path has ended,
 * so the walking does not die down during the measurement.
 */
#include "platform/navigation/navigation.h"

#include "frames.h"
#include "platform/core/random.h"
#include "platform/host/headless/headless_host.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/world.h"

namespace spud {
namespace {

constexpr float kHallSide = 45;

/// Never stands: on arriving it heads for another point of the hall.
class Wanderer : public Component {
public:
    explicit Wanderer(NavAgent& agent) : agent(agent) {}

private:
    void Update() override {
        if (agent->HasPath()) return;
        // Half the side either way, so goals fall within 22.5 of the centre on both axes.
        agent->SetDestination(Vec3{Rng().Float(-0.5f, 0.5f), 0, Rng().Float(-0.5f, 0.5f)} * kHallSide);
    }

    Ref<NavAgent> agent;
};

/// A floor with 64 tables on it.
NavSurface& BuildHall(Scene& scene) {
    Object& floor = scene.Add("Floor");
    floor.Add<BoxCollider>(Vec3{kHallSide, 1, kHallSide}, Vec3{0, -0.5f, 0});
    for (int i = 0; i < 64; ++i) {
        // Eight to a row, shifted by up to 2 so that the rows are uneven: table 10 stands at x =
        // 10 - 18 = -8 and z = 5 - 18 + 1 = -12.
        Object& table = floor.AddChild("Table", Vec3{i % 8 * 5 - 18, 0.5f, i / 8 * 5 - 18 + i % 3});
        table.Add<BoxCollider>(Vec3{2, 1, 1.2f});
        table.SetLocalEulerAngles({0, i % 4 * 30, 0});
    }
    return floor.Add<NavSurface>();
}

void NavMeshBuild(benchmark::State& state) {
    HeadlessHost host;
    Engine engine(host, 1);
    Ref<NavSurface> surface;
    World::Current().Build([&](Scene& scene) { surface = BuildHall(scene); });
    for ([[maybe_unused]] auto iteration : state) {
        surface->agentRadius += 1e-6f;  // or the last mesh would be used again
        surface->Rebuild();
    }
}

void WalkingAgents(benchmark::State& state) {
    HeadlessHost host;
    Engine engine(host, 1);
    World::Current().Build([&](Scene& scene) {
        BuildHall(scene);
        for (int i = 0; i < state.range(0); ++i) {
            // The walkers start in a line along one edge, with 30 of them at x from -15 to 14.
            Object& walker = scene.Add("Walker", Vec3{i - 15, 0, -21});
            walker.Add<Wanderer>(walker.Add<NavAgent>());
        }
    });
    WarmUp(engine, 5);
    MeasureFrames(state, engine);
}

BENCHMARK(NavMeshBuild)->Name("nav_mesh_build")->Unit(benchmark::kMillisecond);
BENCHMARK(WalkingAgents)->Name("walking_agents")->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spud
