/*
 * Lets random input loose on the game in bouts, and after each one has the autopilot make a sale
 * or win a level in the scene where the game was left. A run starts from one of three progress
 * saves and goes on until the monkey has played for the requested time. Videos and network vary
 * within a bout, and some bouts are followed by a restart. These choices come from one generator,
 * seeded from the test's parameters.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/game_clock.h"
#include "platform/services/rewarded_videos.h"
#include "soak/soak_setup.h"
#include "soak/watched_game.h"

namespace spud {
namespace {

class MonkeyTest : public testing::TestWithParam<std::tuple<Progress, int>> {
protected:
    /// The monkey plays in a world where videos and the network may fail.
    void Bout(double seconds) {
        // Reward stands here twice, so it is drawn 2 times in 5 and each other mode once in 5.
        constexpr VideoMode kVideos[] = {VideoMode::Reward, VideoMode::Reward, VideoMode::Skip, VideoMode::Fail,
                                         VideoMode::None};
        Videos().SetMode(kVideos[random.Int(0, std::size(kVideos))]);
        game.betweenFrames = [this](const auto&, const auto&) {
            restaurantFrames += IsInRestaurant();
            ++frames;
        };
        LetLoose(seconds * 0.8);
        // In 1 bout out of 4, the last fifth is played without a network.
        game.host.reachable = random.Int(0, 4) != 0;
        LetLoose(seconds * 0.2);
        // The autopilot's frames must not count as the monkey's, and its sale or level should not
        // depend on a failing video or network.
        game.betweenFrames = nullptr;
        game.host.reachable = true;
        Videos().SetMode(VideoMode::Reward);
    }

    /// Closed in good order or killed, and opened again up to two days later.
    void Interrupt() {
        // One time in 3 the engine quits in order; otherwise Restart comes without a Quit, as
        // after a kill.
        if (random.Int(0, 2) == 0) game.engine->Quit();
        game.host.SetClock(game.host.UtcNow().PlusSeconds(random.Int(0, 2 * 86400)));
        game.Restart();
    }

    void LetLoose(double seconds) { Monkey(*game.finger, random.Int(0, 1 << 30)).Play(seconds); }
    double Played() const { return static_cast<double>(frames) / WatchedGame::kFramesPerSecond; }

    // Members are initialised in the order of their declaration, so start and seed must stay above
    // random and game, which are built from them.
    const Progress start = std::get<0>(GetParam());
    const uint64_t seed = std::get<1>(GetParam()) * 1000 + static_cast<int>(start);
    Random random{seed};
    WatchedGame game{SaveAt(start), seed};
    int frames = 0;  ///< that the monkey has played
    int restaurantFrames = 0;
};

TEST_P(MonkeyTest, BreaksNothingAndTheAutopilotGoesOn) {
    const double length = 60 * SoakSetting("SOAK_MINUTES", 6);
    // At the default of 6 minutes, length is 360 s and a bout lasts 10 to 120 s. The cap of 900 s
    // takes hold above 45 minutes.
    const auto longestBout = static_cast<float>(std::min(length / 3, 900.0));
    for (int bout = 0; Played() < length; ++bout) {
        SCOPED_TRACE(fmt::format("bout {}", bout));
        const PlayMode mode = bout % 3 == 0 ? PlayMode::Runner : PlayMode::Restaurant;
        ASSERT_TRUE(game.Reaches(mode)) << game.Situation();
        Bout(random.Float(10, longestBout));
        if (random.Int(0, 4) == 0) Interrupt();
        // In the very scene where it was left: loading another would hide a stick that is lost.
        ASSERT_TRUE(IsInRestaurant() ? game.MakesASale() : game.WinsALevel()) << game.Situation();
    }
    fmt::print("The monkey played {:.0f} s, {} s of them in the restaurant\n", Played(),
               restaurantFrames / WatchedGame::kFramesPerSecond);
}

INSTANTIATE_TEST_SUITE_P(
    , MonkeyTest,
    testing::Combine(testing::Values(Progress::Fresh, Progress::HalfWay, Progress::Finished),
                     testing::Range(1, 1 + static_cast<int>(SoakSetting("SOAK_SEEDS", 3)))),
    [](const auto& test) {
        return fmt::format("{}Seed{}", NameOf(std::get<0>(test.param)), std::get<1>(test.param));
    });

}  // namespace
}  // namespace spud
