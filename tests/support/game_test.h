#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "playtest/finger.h"
#include "support/runtime_test.h"

namespace spud {

/// The shipped game, played by finger. Write to Prefs() before Boot to start from a prepared save.
class GameTest : public RuntimeTest {
protected:
    /// Starts the game and waits until the first playable scene is in view.
    void Boot();
    /// Quits in an orderly way, and boots again from what was saved.
    void Reopen();
    /// Loads a scene directly, and waits for its curtain.
    void Enter(int buildIndex);

    /// Objects are named as in playtest: by the end of their path, an active match being preferred.
    static Object& Get(std::string_view name);
    static const std::string& TextOf(std::string_view name);
    void Tap(std::string_view name) { finger->Tap(Get(name)); }
    /// Runs frames until the condition holds, and says whether it came to in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// Before Boot: set this to meet the restaurant's onboarding, which otherwise counts as finished.
    bool withOnboarding = false;
    std::optional<Finger> finger;
    /// Unless this is cleared, Boot marks the day's reward as claimed, so that the calendar is in nobody's way.
    bool skipsCalendar = true;
};

}  // namespace spud
