/*
 * Plays the game without a screen from a given save and checks it as it goes. Restart sets up the
 * engine, the finger, the first snapshot of the store and the log subscription, and then starts
 * the game. From there the finger's frame hook runs Inspect, while the autopilot plays towards a
 * condition with a time limit. What the checks find goes through Report, which fails the test but
 * lets play go on.
 */
#include "soak/watched_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/game.h"
#include "idle/customers/line.h"
#include "platform/core/game_clock.h"
#include "platform/core/journal.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/save_format.h"
#include "platform/ui/floating_stick.h"
#include "playtest/scene_query.h"
#include "runner/level_manager.h"
#include "runner/run_manager.h"
#include "services/developer_console.h"
#include "shell/game_components.h"
#include "soak/ledger.h"

namespace spud {
namespace {

/// Seconds. Enough for a penniless player to earn the first pads in the levels, at the console's lowest speed.
constexpr double kPatience = 1200;

}  // namespace

// The conditions below ask this before they touch Registry().
bool IsInRestaurant() { return static_cast<bool>(GameComponents::Instance()); }

WatchedGame::WatchedGame(const Store::Entries& save, uint64_t seed) : seed(seed) {
    host.savedText = FormatSave(save);
    Restart();
}

void WatchedGame::Restart() {
    // The seed rises with each start, so that a restart does not replay the same chances: 7 first,
    // then 8. The finger is given the engine and so is made anew after it.
    engine.emplace(host, seed++);
    finger.emplace(*engine, kFramesPerSecond);
    finger->beforeFrame = [this] { Inspect(); };
    // Taken before StartGame, so that what the game writes while it starts is checked as a change
    // too.
    lastSave = Prefs().All();
    // A new watch forgets the trails of the last run. It also brings back the default
    // longestVisit, so the limit must be lifted after this line.
    stuckWatch = {};
    stuckWatch.longestVisit = kInfinity;  // a monkey serves nobody
    Journal::Current().echo = false;
    Journal::Current().logged.Subscribe(*this, [this](const LogLine& line) {
        // The console's level jump refuses a text that is no number as an exception, and a monkey cannot type.
        const bool isRefusedJump = line.message.find(UAConsoleManager::kNotANumber) != std::string_view::npos;
        if (line.level >= LogLevel::Error && !isRefusedJump)
            Report(fmt::format("logged: {} {}", line.message, line.where));
    });
    StartGame();
}

void WatchedGame::Inspect() {
    stuckWatch.Look();
    const Store::Entries& save = Prefs().All();
    // Called even when nothing has changed, and before lastSave moves on, so that it gets both
    // states.
    if (betweenFrames) betweenFrames(lastSave, save);
    if (save == lastSave) return;
    if (const std::string fault = LedgerFault(lastSave, save); !fault.empty()) Report(fault);
    lastSave = save;
}

/// Once each, since a fault may come back in every frame.
void WatchedGame::Report(const std::string& fault) {
    // The time is left out of the stored text, or the same fault would count as new in each frame.
    // Restart does not clear the set.
    if (reported.insert(fault).second)
        ADD_FAILURE() << fault << ", " << Time().UnscaledNow() << " s after the start";
}

bool WatchedGame::Reaches(PlayMode mode) {
    const auto isThere = [mode] {
        return mode == PlayMode::Runner ? !!GManager::Instance() : IsInRestaurant();
    };
    return Autopilot(*finger, mode).PlayUntil(isThere, kPatience);
}

bool WatchedGame::WinsALevel() {
    if (!Reaches(PlayMode::Runner)) return false;
    // Read only once a level is running, as the mark to compare with. Any other index counts as a
    // win.
    const int level = LM::StoredIndex();
    return Autopilot(*finger, PlayMode::Runner)
        .PlayUntil([level] { return LM::StoredIndex() != level; }, kPatience);
}

bool WatchedGame::Walks() {
    constexpr float kWay = 2;  // metres
    std::optional<Vec3> start;
    // Measures in a straight line from where the stick was taken hold of. Letting go or leaving
    // the restaurant drops the start, so two holds of 1.5 metres do not add up to a walk, but one
    // of 2.5 does.
    const auto hasWalked = [&] {
        if (!IsInRestaurant() || !Registry().floatingJoystick->IsHeld()) {
            start.reset();
            return false;
        }
        if (!start) start = Registry().player->Position();
        return glm::distance(*start, Registry().player->Position()) > kWay;
    };
    // Stays true once the distance was reached, even if the stick is let go before the condition
    // is asked again.
    bool walked = false;
    return Reaches(PlayMode::Restaurant) &&
           Autopilot(*finger, PlayMode::Both).PlayUntil([&] { return walked |= hasWalked(); }, kPatience);
}

bool WatchedGame::MakesASale() {
    Ref<Object> head;
    // Remembers the first customer it finds at the desk, and holds once that one is no longer at
    // the front.
    const auto headHasMovedOn = [&] {
        if (!IsInRestaurant() || !Registry().payDesk) return false;
        if (!head) head = Registry().payDesk->FirstCustomer();
        return head && head != Registry().payDesk->FirstCustomer();
    };
    return Walks() && Autopilot(*finger, PlayMode::Both).PlayUntil(headHasMovedOn, kPatience);
}

std::string WatchedGame::Situation() {
    std::string text = fmt::format("in scene {} at speed {}", Scenes().ActiveIndex(), Time().Scale());
    if (IsInRestaurant()) {
        const Vec3 at = Registry().player->Position();
        text += fmt::format(", at ({:.1f}, {:.1f}, {:.1f}) {} the stick", at.x, at.y, at.z,
                            Registry().floatingJoystick->IsRunning() ? "with" : "without");
    }
    text += ", with the buttons";
    for (const Object* button : ObjectsWhere(IsPressableButton)) text += " " + button->Path();
    return text;
}

}  // namespace spud
