/*
 * Sends one progression event when a level's scene starts, and one for each completion or failure
 * reported later. The id is taken from the active scene's name once, in Started, so a report made
 * earlier would go out as a bare "level_".
 */
#include "services/level_analytics_tracker.h"

#include <fmt/format.h>

#include "platform/core/format.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/analytics.h"

namespace spud {
namespace {

std::string Without(std::string text, std::string_view word) {
    // The search resumes at the cut, so repeats side by side go too: "LevelLevel3" becomes "3".
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
        text.erase(at, word.size());
    return text;
}

}  // namespace

void LevelAnalyticsTracker::Started() {
    LogWarning("LevelAnalyticsTracker Start() tetiklendi");  // "was triggered"
    // The capital in "Level" has to match, so the word is cut before the name is lowered.
    levelName = ToLower(Without(Scenes().ActiveName(), "Level"));
    Report(Progression::Start);
}

void LevelAnalyticsTracker::ReportLevelComplete() { Report(Progression::Complete); }

void LevelAnalyticsTracker::ReportLevelFail() { Report(Progression::Fail); }

void LevelAnalyticsTracker::Report(Progression status) {
    const std::string id = "level_" + levelName;
    Analytics().SendProgression(status, id);
    LogWarning(fmt::format("[GA] progression_{} sent: {}", NameOf(status), id));
}

}  // namespace spud
