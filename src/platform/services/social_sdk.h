#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ambient.h"

namespace spud {

class DataNode;

/// The social network's SDK. It only records its calls.
class SocialSdk : public Ambient<SocialSdk> {
public:
    bool failToInitialize;

    explicit SocialSdk(const DataNode& settings);

    bool IsInitialized() const { return initialized; }
    /// `completed` runs at the start of the next frame, whether it worked or not.
    void Initialize(std::function<void()> completed);
    void ActivateApp() { calls.emplace_back("activate app"); }
    const std::vector<std::string>& Calls() const { return calls; }

    void Update();

private:
    std::vector<std::function<void()>> waiting;
    std::vector<std::string> calls;
    bool initialized = false;
};

inline SocialSdk& Social() { return SocialSdk::Current(); }

}  // namespace spud
