#pragma once

#include <exception>
#include <string_view>

namespace spud {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string_view message;
    std::string_view where;  ///< the object and component that was running, if known
};

/// Lines go to the running engine's Journal, or to standard error while there is none.
void Log(LogLevel level, std::string_view message, std::string_view where = {});
inline void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }
void PrintToStandardError(const LogLine& line);

/// Runs a callback of the game. An exception that leaves it is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log(LogLevel::Exception, error.what());
    }
}

}  // namespace spud
