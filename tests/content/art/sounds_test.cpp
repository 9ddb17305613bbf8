/*
 * Measures the samples of the music and the sound effects and holds them to shared limits on name,
 * length, peak, offset and loudness. Measure supplies the figures in one pass and the test
 * compares them. The clips then part ways: music must be quieter than the stack pop and join end
 * to start, while the rest must begin and end near silence.
 */
#include "content/art/sounds.h"

#include <gmock/gmock.h>

#include <set>

#include "content/art/music.h"

namespace spud {
namespace {

struct Measures {
    double peak = 0;
    double mean = 0;
    double loudness = 0;  ///< root mean square of the loudest 50 ms
};

Measures Measure(const Samples& samples) {
    const size_t window = SampleCount(0.05);
    Measures measures;
    double energy = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        measures.peak = std::max(measures.peak, double{std::abs(samples[i])});
        measures.mean += samples[i] / static_cast<double>(samples.size());
        // Keeps the energy of the last 50 ms as a running sum: each sample adds its square and the
        // one a window earlier drops out. The sum is divided by the full window even at the start,
        // which counts the missing part as silence.
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        measures.loudness = std::max(measures.loudness, std::sqrt(energy / static_cast<double>(window)));
    }
    return measures;
}

TEST(Sounds, EveryClipIsCleanAndAudible) {
    std::vector<AudioClipRef> clips = {
        RunnerMusic(),       RestaurantMusic(),  StackPopSound(), ReceiptSound(), MoneySound(), FryingSound(),
        CashRegisterSound(), ObstacleHitSound(), CuttingSound(),  PeelingSound(), JumpSound(),  StackSound(),
        BuyingSound(),       SpendingSound(),    GetMoneySound(), UpgradeSound()};
    clips.insert(clips.end(), RockFootstepSounds().begin(), RockFootstepSounds().end());
    clips.insert(clips.end(), WaterFootstepSounds().begin(), WaterFootstepSounds().end());
    std::set<std::string> names;
    for (const AudioClipRef& clip : clips) {
        SCOPED_TRACE(clip->Name());
        const Samples& samples = clip->GetSamples();
        const Measures measures = Measure(samples);
        EXPECT_TRUE(names.insert(clip->Name()).second);
        EXPECT_NEAR(static_cast<double>(samples.size()) / kSampleRate, clip->Duration(), 1e-4);
        EXPECT_LT(measures.peak, 0.8);
        EXPECT_NEAR(measures.mean, 0, 0.001);
        EXPECT_GT(measures.loudness, 0.03);
        if (clip == RunnerMusic() || clip == RestaurantMusic()) {
            EXPECT_LT(measures.loudness, Measure(StackPopSound()->GetSamples()).loudness);
            // The last samples lead straight on to the first.
            EXPECT_NEAR(samples[0], 2 * samples.back() - samples[samples.size() - 2], 0.004);
        } else {
            // The outer three samples at each end are near zero, since a jump from or to silence
            // would be heard as a click.
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_NEAR(samples[i], 0, 0.005);
                EXPECT_NEAR(samples[samples.size() - 1 - i], 0, 0.001);
            }
        }
    }
}

}  // namespace
}  // namespace spud
