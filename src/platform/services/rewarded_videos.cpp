/*
 * Plays rewarded videos as a small state machine that Update drives once a frame. Load and Show
 * only record what is wanted; Update then runs the video, answers the loads and empties the
 * outbox, through which all notifications pass. A unit goes from loading to ready to shown, and
 * each show uses its ready state up. Game time is held from Show to End, so the video counts down
 * on unscaled time.
 */
#include "platform/services/rewarded_videos.h"

#include <fmt/format.h>

#include "platform/core/data_file.h"
#include "platform/core/game_clock.h"
#include "platform/core/journal.h"

namespace spud {
namespace {

/// The share of a spot that is left when VideoMode::Skip closes it.
constexpr float kSkippedShare = 2.0f / 3.0f;

}  // namespace

RewardedVideos::RewardedVideos(const DataNode& settings)
    : seconds(settings["seconds"].Float(0.5f, 60)),
      mode(static_cast<VideoMode>(settings["mode"].Choice({"reward", "skip", "fail", "none"}))),
      reward{settings["reward_label"].String(), settings["reward_amount"].Int(0, 1000000)} {
    settings.AllowOnly(
        {"sdk_key", "android_unit", "ios_unit", "seconds", "mode", "reward_label", "reward_amount"});
    // The game reads these when it needs them; a bad one is still refused at the start.
    for (const char* key : {"sdk_key", "android_unit", "ios_unit"}) {
        if (settings[key].String().empty()) settings[key].Fail("must not be empty");
    }
}

void RewardedVideos::Initialize() {
    // `started` is set only on delivery, which comes after AnswerLoads in the same Update. A Load
    // made before `initialized` arrives therefore fails.
    outbox.emplace_back([this] {
        started = true;
        Note(Effect::Video, "initialized");
        initialized.Raise();
    });
}

void RewardedVideos::Load(std::string_view unit) { loadingUnits.emplace(unit); }

bool RewardedVideos::IsReady(std::string_view unit) const {
    return !showing && readyUnits.find(unit) != readyUnits.end();
}

void RewardedVideos::Show(std::string_view unit) {
    const bool wasReady = IsReady(unit);
    if (wasReady) readyUnits.erase(readyUnits.find(unit));
    // In Fail mode the loaded video is already used up here. A call while another video is showing
    // also fails, but leaves its unit ready.
    if (!wasReady || mode == VideoMode::Fail) return Notify(displayFailed, "display failed", unit);

    showing = true;
    shownUnit = unit;
    secondsLeft = seconds;
    Time().SetHeld(true);
    Notify(displayed, "displayed", unit);
    Notify(revenuePaid, "revenue paid", unit);
    if (!spot) return;
    Guarded([this] {
        shownSpot = Instantiate(spot);
        // A change of scene during the video must not take its cover away.
        KeepAcrossScenes(*shownSpot);
    });
}

void RewardedVideos::SetMode(VideoMode value) {
    mode = value;
    if (mode != VideoMode::None) return;
    // The units are requested again, and AnswerLoads turns them down because the mode is now None.
    for (const std::string& unit : std::exchange(readyUnits, {})) Load(unit);
}

void RewardedVideos::Close() {
    if (showing) End();
}

void RewardedVideos::Click() {
    if (showing) Notify(clicked, "clicked", shownUnit);
}

void RewardedVideos::Update() {
    if (showing) Play(Time().UnscaledDelta());
    AnswerLoads();
    // What the handlers ask for now is answered in the next frame.
    for (const auto& deliver : std::exchange(outbox, {})) deliver();
}

void RewardedVideos::AnswerLoads() {
    const bool succeeds = started && !sdkKey.empty() && mode != VideoMode::None;
    for (const std::string& unit : loadingUnits) {
        if (succeeds) readyUnits.insert(unit);
        Notify(succeeds ? loaded : loadFailed, succeeds ? "loaded" : "load failed", unit);
    }
    loadingUnits.clear();
}

void RewardedVideos::Play(float elapsed) {
    secondsLeft = std::max(0.0f, secondsLeft - elapsed);
    // With 30 seconds in all, Skip closes the spot once 20 or fewer are left, and no reward is
    // queued.
    if (mode == VideoMode::Skip && secondsLeft <= seconds * kSkippedShare) return End();
    if (secondsLeft > kTimeTolerance) return;
    // Queued before End() queues `hidden`, which fixes their order. The unit is copied because
    // another Show may change shownUnit before delivery.
    outbox.emplace_back([this, unit = shownUnit] {
        Note(Effect::Video, fmt::format("reward received {}", unit));
        rewardReceived.Raise(unit, reward);
    });
    End();
}

void RewardedVideos::End() {
    showing = false;
    Time().SetHeld(false);
    if (shownSpot) shownSpot->SetActive(false);
    Destroy(shownSpot);
    Notify(hidden, "hidden", shownUnit);
}

void RewardedVideos::Notify(Notification& notification, std::string_view what, std::string_view unit) {
    // The unit is copied since its text may be gone by the next frame. `what` stays a view, so
    // pass only literals.
    outbox.emplace_back([&notification, what, name = std::string(unit)] {
        Note(Effect::Video, fmt::format("{} {}", what, name));
        notification.Raise(name);
    });
}

}  // namespace spud
