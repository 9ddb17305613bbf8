#include <unistd.h>

#include <ctime>
#include <fstream>

#include "content/game.h"
#include "content/game_data.h"
#include "frames.h"
#include "idle/customers/line.h"
#include "idle/production/restaurant_components.h"
#include "platform/core/game_clock.h"
#include "platform/host/headless/headless_host.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/autopilot/chores/chores.h"
#include "services/billboard_pool.h"
#include "shell/game_components.h"
#include "shell/scene_names.h"

namespace spud {
namespace {

constexpr double kBootSeconds = 8;
constexpr double kMinute = 60;

/// A game whose save has every pad bought and every worker hired. It waits in the first level.
struct FinishedGame {
    HeadlessHost host;
    Engine engine{host, 1};
    Finger finger{engine, 1 / kFrameSeconds};

    FinishedGame() {
        const GameData data = GameData::Load();
        for (const PadData& pad : data.unlockChain)
            Prefs().SetFloat("IsBought" + pad.name, static_cast<float>(pad.price));
        for (const WorkerData& worker : data.staff.workers) Prefs().SetInt("WorkerBought" + worker.name, 1);
        Prefs().SetInt("AllTutorialsDoneChickenRestaurant", 1);
        StartGame();
        WarmUp(engine, kBootSeconds);
    }

    /// The frame that loads the restaurant, and the first frame in it.
    void LoadRestaurant() {
        TakeBillboardsBack();
        Scenes().Load(kRestaurantBuildIndex);
        WarmUp(engine, 1.5 * kFrameSeconds);
    }
};

/// Milliseconds. Unlike the wall clock, it does not count what other programs do meanwhile.
double ProcessorTime() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double ResidentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void RestaurantLoad(benchmark::State& state) {
    FinishedGame game;
    double slowest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double start = ProcessorTime();
        game.LoadRestaurant();
        slowest = std::max(slowest, ProcessorTime() - start);
    }
    state.counters["slowest_ms"] = slowest;
}

/// The staff sell, and the player keeps the tables clean and the piles low, or the flow would stop. The time
/// includes the autopilot's thinking; the allocations are the game's alone.
void BusyRestaurant(benchmark::State& state) {
    constexpr Chore kChores[] = {chores::ClearTables, chores::BinRubbish, chores::CollectBills};
    FinishedGame game;
    game.LoadRestaurant();
    RestaurantPilot pilot(game.finger, kChores);
    while (Time().Now() < 3 * kMinute) pilot.Step();

    uint64_t beforeFrame = 0;
    game.finger.beforeFrame = [&beforeFrame] { beforeFrame = AllocationCount(); };
    uint64_t allocations = 0;
    uint64_t queuing = 0;
    for ([[maybe_unused]] auto iteration : state) {
        pilot.Step();
        allocations += AllocationCount() - beforeFrame;
        queuing += Registry().payDesk->CustomerCount() + Restaurant().driveThruLine->CustomerCount();
    }
    state.counters["allocations"] = PerFrame(allocations);
    state.counters["queuing"] = PerFrame(queuing);
    state.counters["times_real_time"] = {kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate};
}

/// The autopilot plays both modes for two hours.
void Memory(benchmark::State& state) {
    FinishedGame game;
    Autopilot pilot(game.finger, PlayMode::Both);
    for ([[maybe_unused]] auto iteration : state) {
        pilot.Play(20 * kMinute);
        state.counters["MB_after_20_minutes"] = ResidentMegabytes();
        pilot.Play(100 * kMinute);
        state.counters["MB_after_2_hours"] = ResidentMegabytes();
    }
}

// The load comes first and has a fixed count, so that the first one, which builds the models, is among them.
BENCHMARK(RestaurantLoad)->Name("restaurant_load")->Iterations(10)->Unit(benchmark::kMillisecond);
// Five minutes, since a few seconds would see no sale.
BENCHMARK(BusyRestaurant)->Name("restaurant")->Iterations(18'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->Name("memory")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace spud
