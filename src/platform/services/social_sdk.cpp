/*
 * Queues the callbacks of Initialize and runs them in the next Update.
 */
#include "platform/services/social_sdk.h"

#include <utility>

#include "platform/core/data_file.h"
#include "platform/core/log.h"

namespace spud {

SocialSdk::SocialSdk(const DataNode& settings) : failToInitialize(settings["fail_to_initialize"].Bool()) {
    settings.AllowOnly({"fail_to_initialize"});
}

void SocialSdk::Initialize(std::function<void()> completed) {
    calls.emplace_back("initialize");
    waiting.push_back(std::move(completed));
}

void SocialSdk::Update() {
    // A callback that calls Initialize again lands in the fresh list and waits for the next
    // Update.
    for (const auto& completed : std::exchange(waiting, {})) {
        // Set before the callback, which may ask IsInitialized().
        initialized |= !failToInitialize;
        Guarded(completed);
    }
}

}  // namespace spud
