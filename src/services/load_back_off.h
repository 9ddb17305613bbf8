#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace spud {

/// Paces the retries of a video that fails to load: 2, 4, 8, 16, 32 and from then on 64 seconds of game time.
class LoadBackOff {
public:
    void Succeeded() { retryAttempt = 0; }
    /// Has `owner` call `load` after the next delay, in place of a retry that is still waiting.
    void Failed(Component& owner, std::function<void()> load);

private:
    int retryAttempt = 0;  ///< failed loads in a row, counted up to the longest delay
};

}  // namespace spud
