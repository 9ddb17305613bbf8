#pragma once

#include <functional>
#include <optional>
#include <set>

#include "platform/core/event.h"
#include "platform/host/engine.h"
#include "platform/host/headless/headless_host.h"
#include "platform/storage/store.h"
#include "playtest/autopilot/autopilot.h"
#include "support/stuck_watch.h"

namespace spud {

bool IsInRestaurant();

/// The shipped game, started from a save. In every frame it fails the running test for an error in the log, a
/// fault in the ledger or a walker who is stuck.
class WatchedGame : public Trackable {
public:
    static constexpr int kFramesPerSecond = 30;

    WatchedGame(const Store::Entries& save, uint64_t seed);

    HeadlessHost host;
    std::optional<Engine> engine;
    std::optional<Finger> finger;
    /// Sees the store as each frame left it. May be empty.
    std::function<void(const Store::Entries& before, const Store::Entries& after)> betweenFrames;

    /// Starts again from what was saved, which is not all that happened unless the engine has quit.
    void Restart();

    // The autopilot sets out from wherever the game stands. Each says whether it got there.
    [[nodiscard]] bool Reaches(PlayMode mode);
    [[nodiscard]] bool WinsALevel();
    /// By the stick, which the staff's sales alone would not show.
    [[nodiscard]] bool Walks();
    [[nodiscard]] bool MakesASale();

    /// The scene and the buttons on offer, for the message of a failure.
    static std::string Situation();

private:
    void Inspect();
    void Report(const std::string& fault);

    uint64_t seed;
    Store::Entries lastSave;
    StuckWatch stuckWatch;
    std::set<std::string> reported;
};

}  // namespace spud
