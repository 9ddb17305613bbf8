#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace spud {

/// How every offer of the game asks for a rewarded video.
///
///     button->interactable = VideoOffer::IsAvailable();
///     VideoOffer::Request(*this, [this] { Pay(); });
class VideoOffer {
public:
    /// Whether an offer may be shown or enabled.
    static bool IsAvailable();

    /// Shows a video. `onReward` runs at most once, and `onClosed` always follows; while videos are free, both
    /// run before this returns. They still run on a deactivated owner, and never on a destroyed one.
    /// False, and neither will run, when no video is available or anybody's request is in progress.
    static bool Request(Component& owner, std::function<void()> onReward, std::function<void()> onClosed = {});
};

}  // namespace spud
