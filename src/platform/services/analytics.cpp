/*
 * Writes each analytics event as a line of JSON to the save medium's log, and serves remote values
 * from the settings once a short countdown of frames has passed.
 */
#include "platform/services/analytics.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/data_file.h"
#include "platform/core/journal.h"
#include "platform/services/device.h"
#include "platform/storage/save_medium.h"

namespace spud {

std::string_view NameOf(Progression status) {
    // In the order of the enum, whose value is the index.
    constexpr std::string_view kNames[] = {"start", "complete", "fail"};
    return kNames[static_cast<int>(status)];
}

AnalyticsService::AnalyticsService(const DataNode& settings, SaveMedium& log) : log(log) {
    settings.AllowOnly({"remote"});
    for (const DataNode& value : settings["remote"].Members()) remoteValues[value.Key()] = value.String();
}

std::string AnalyticsService::RemoteValue(std::string_view key, std::string_view fallback) const {
    const auto found = remoteValues.find(key);
    return AreRemoteValuesReady() && found != remoteValues.end() ? found->second : std::string(fallback);
}

void AnalyticsService::SendProgression(Progression status, std::string_view id) {
    Note(Effect::Analytics, fmt::format("progression {} {}", NameOf(status), id));
    Send("progression", NameOf(status), id);
}

void AnalyticsService::SendDesignEvent(std::string_view id) {
    Note(Effect::Analytics, fmt::format("design {}", id));
    Send("design", {}, id);
}

void AnalyticsService::Send(std::string_view type, std::string_view status, std::string_view id) {
    nlohmann::json event{{"time", UtcNow().IsoText()}, {"type", type}, {"id", id}};
    if (!status.empty()) event["status"] = status;
    // An indent of -1 keeps the event on one line. Invalid UTF-8 in an id is replaced, where the
    // default handler would throw.
    log.AppendEvent(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsService::Update() {
    if (!initializeRequested || AreRemoteValuesReady()) return;
    // The count goes from 2 to 1 to 0, so the event is raised in the second Update after the
    // request. The check above then prevents a repeat.
    if (--framesUntilReady == 0) remoteValuesUpdated.Raise();
}

}  // namespace spud
