#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/ambient.h"
#include "platform/core/event.h"

namespace spud {

class DataNode;
class SaveMedium;

enum class Progression { Start, Complete, Fail };

/// Events go to a log beside the save, and never leave the device. Remote values come from the settings.
class AnalyticsService : public Ambient<AnalyticsService> {
public:
    /// Raised from the frame loop, shortly after the first Initialize.
    Event<> remoteValuesUpdated;

    AnalyticsService(const DataNode& settings, SaveMedium& log);

    /// Harmless to repeat.
    void Initialize() { initializeRequested = true; }
    bool IsInitializeRequested() const { return initializeRequested; }

    bool AreRemoteValuesReady() const { return framesUntilReady == 0; }
    /// The fallback for an unknown key, and for any key until the values are ready.
    std::string RemoteValue(std::string_view key, std::string_view fallback) const;

    void SendProgression(Progression status, std::string_view id);
    void SendDesignEvent(std::string_view id);

    void Update();

private:
    void Send(std::string_view type, std::string_view status, std::string_view id);

    SaveMedium& log;
    std::map<std::string, std::string, std::less<>> remoteValues;
    bool initializeRequested = false;
    /// With only one, a scene that initialises the service as it is created would start too late to listen.
    int framesUntilReady = 2;
};

inline AnalyticsService& Analytics() { return AnalyticsService::Current(); }

/// "start", "complete" or "fail".
std::string_view NameOf(Progression status);

}  // namespace spud
