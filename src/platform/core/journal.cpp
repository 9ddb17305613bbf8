/*
 * Sends log lines to the running journal, which counts, prints and raises them, or straight to
 * standard error while no journal exists.
 */
#include "platform/core/journal.h"

#include <fmt/format.h>

#include <cstdio>

namespace spud {

void PrintToStandardError(const LogLine& line) {
    // Indexed by the value of LogLevel, so the order must match the enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
    const std::string text = fmt::format("{}{}{}{}\n", kPrefixes[static_cast<int>(line.level)], line.message,
                                         line.where.empty() ? "" : " in ", line.where);
    std::fputs(text.c_str(), stderr);
}

void Log(LogLevel level, std::string_view message, std::string_view where) {
    const LogLine line{level, message, where};
    if (Journal::Exists()) {
        Journal::Current().Write(line);
    } else {
        PrintToStandardError(line);
    }
}

void Journal::Write(const LogLine& line) {
    if (line.level >= LogLevel::Error) ++errorCount;
    if (echo) PrintToStandardError(line);
    // A listener that fails would otherwise be told of its own failure for ever.
    if (writing) return;
    // A line logged by a listener during Raise re-enters Write, where it is still counted and
    // echoed but not raised.
    writing = true;
    logged.Raise(line);
    writing = false;
}

}  // namespace spud
