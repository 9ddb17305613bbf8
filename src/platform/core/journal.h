#pragma once

#include <string_view>

#include "platform/core/ambient.h"
#include "platform/core/event.h"
#include "platform/core/log.h"

namespace spud {

/// What the game does to the world outside it, other than drawing and saving.
enum class Effect { Sound, Haptic, Analytics, Video, Link };

/// The stream of log lines and outside effects, for the console, tests and tools to listen to.
class Journal : public Ambient<Journal> {
public:
    Event<const LogLine&> logged;
    Event<Effect, std::string_view> noted;
    bool echo = true;  ///< also print log lines to standard error

    void Write(const LogLine& line);
    /// Error and exception lines so far.
    int ErrorCount() const { return errorCount; }

private:
    int errorCount = 0;
    bool writing = false;
};

inline void Note(Effect effect, std::string_view text) { Journal::Current().noted.Raise(effect, text); }

}  // namespace spud
