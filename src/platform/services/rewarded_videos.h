#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/core/event.h"
#include "platform/scene/world.h"

namespace spud {

class DataNode;

enum class VideoMode {
    Reward,  ///< spots play out, unless the player closes them
    Skip,    ///< they close early
    Fail,    ///< they load, and fail to display
    None,    ///< they fail to load
};

struct VideoReward {
    std::string label;
    int amount = 0;
};

/// The ad-mediation service, which shows a spot for the game itself. Every notification comes at the start
/// of a later frame, never inside the call that caused it, and names its ad unit.
class RewardedVideos : public Ambient<RewardedVideos> {
public:
    using Notification = Event<std::string_view>;

    Event<> initialized;
    Notification loaded;
    Notification loadFailed;
    Notification displayed;
    Notification displayFailed;
    Notification clicked;
    Notification revenuePaid;
    Notification hidden;
    /// Comes just before `hidden`.
    Event<std::string_view, const VideoReward&> rewardReceived;

    /// What covers the screen while a video plays; see VideoSpot. Without it videos play unseen.
    Template spot;

    explicit RewardedVideos(const DataNode& settings);

    /// Loads fail without a key.
    void SetSdkKey(std::string_view key) { sdkKey = key; }
    void SetUserId(std::string_view id) { userId = id; }
    const std::string& UserId() const { return userId; }
    /// Each call is answered with `initialized`.
    void Initialize();

    /// Requests for one unit that overlap share one answer.
    void Load(std::string_view unit);
    bool IsReady(std::string_view unit) const;
    /// Uses the loaded video up. Game time stands still until it is over.
    void Show(std::string_view unit);

    /// VideoMode::None also withdraws the loaded videos, each with `loadFailed`.
    void SetMode(VideoMode value);

    // The video on screen

    bool IsShowing() const { return showing; }
    float Seconds() const { return seconds; }
    float SecondsLeft() const { return secondsLeft; }
    /// Ends it at once, and forfeits the reward.
    void Close();
    void Click();

    /// Runs the video on, and delivers the notifications.
    void Update();

private:
    void AnswerLoads();
    void Play(float elapsed);
    void End();
    void Notify(Notification& notification, std::string_view what, std::string_view unit);

    float seconds;
    VideoMode mode;
    VideoReward reward;
    std::string sdkKey;
    std::string userId;
    bool started = false;

    std::set<std::string, std::less<>> loadingUnits;
    std::set<std::string, std::less<>> readyUnits;
    std::vector<std::function<void()>> outbox;

    bool showing = false;
    std::string shownUnit;
    float secondsLeft = 0;
    Ref<Object> shownSpot;
};

inline RewardedVideos& Videos() { return RewardedVideos::Current(); }

}  // namespace spud
