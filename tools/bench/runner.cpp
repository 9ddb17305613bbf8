#include <chrono>

#include "content/game.h"
#include "content/game_data.h"
#include "content/runner/level_scene.h"
#include "frames.h"
#include "platform/host/headless/headless_host.h"
#include "platform/scene/scene_manager.h"
#include "runner/level_screen.h"
#include "runner/potato_line.h"
#include "runner/run_manager.h"
#include "services/billboard_pool.h"
#include "shell/scene_names.h"

namespace spud {
namespace {

constexpr double kBootSeconds = 8;

/// As long and as full as the late levels, but with the middle free, so that the line stays whole unsteered.
/// It grows from 36 to 44 on the way.
LevelData BusyLevel() {
    constexpr PieceKind kHazards[] = {PieceKind::Saw,  PieceKind::Masher, PieceKind::Hammer, PieceKind::Swing,
                                      PieceKind::Wall, PieceKind::Roller, PieceKind::Bin};
    LevelData level;
    level.length = 430;
    level.startingPotatoes = 36;
    for (int i = 0; i < 16; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float z = 70 + 13 * static_cast<float>(i);
        level.pieces.push_back({kHazards[i % std::size(kHazards)], {3.3f * side, 0, z}, 2.6f, 0.3f});
        level.potatoes.emplace_back(i % 2 == 0 ? 0 : -2.5f, 0, z);
    }
    level.pieces.push_back({PieceKind::Peeler, {0, 0, 290}});
    level.pieces.push_back({PieceKind::Cutter, {0, 0, 315}});
    level.pieces.push_back({PieceKind::Fryer, {0, 0, 340}});
    level.pieces.push_back({PieceKind::TrashMachine, {0, 0, 375}});
    level.pieces.push_back({PieceKind::Billboard, {8, 0, 100}});
    level.pieces.push_back({PieceKind::Plane, {0, 0, 200}});
    return level;
}

void StartRun(Engine& engine, const LevelData& level, const GameData& data) {
    TakeBillboardsBack();
    World::Current().DestroyScene();
    World::Current().Build([&](Scene& scene) { BuildLevelScene(scene, level, data); });
    WarmUp(engine, 2);
    UIM::Instance()->TtS();
    WarmUp(engine, 1);
}

void Runner(benchmark::State& state) {
    HeadlessHost host;
    GameData data;  // outlives the engine's scene
    Engine engine(host, 1);
    data = GameData::Load();
    const LevelData level = BusyLevel();
    StartGame();
    WarmUp(engine, kBootSeconds);
    StartRun(engine, level, data);

    uint64_t allocations = 0;
    uint64_t potatoes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (GManager::Instance()->IsFinishLineReached) {
            state.PauseTiming();
            StartRun(engine, level, data);
            state.ResumeTiming();
        }
        allocations += CountedFrame(engine);
        potatoes += GManager::Instance()->mainPlatformManager->platformList.size() - 1;
    }
    state.counters["allocations"] = PerFrame(allocations);
    state.counters["potatoes"] = PerFrame(potatoes);
}

/// One iteration is the frame that loads the next level, and the first frame of that level.
void LevelLoad(benchmark::State& state) {
    HeadlessHost host;
    Engine engine(host, 1);
    StartGame();
    WarmUp(engine, kBootSeconds);

    std::chrono::duration<double, std::milli> slowest{0};
    int loads = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        TakeBillboardsBack();
        Scenes().Load(kFirstLevelBuildIndex + ++loads % (Scenes().BuildOrderCount() - kFirstLevelBuildIndex));
        WarmUp(engine, 1.5 * kFrameSeconds);
        slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
    }
    state.counters["slowest_ms"] = slowest.count();
}

// A fixed count, so that the first load of each level, which builds its models, is among those reported.
BENCHMARK(LevelLoad)->Name("level_load")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(Runner)->Name("runner")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spud
