/*
 * Checks when a source counts as playing and what it asks of the sound device. Most tests run
 * without the recording device and watch only the source's state; the last one plugs it in and
 * reads back the list of calls. The clip counts its synthesis slices, which shows whether and how
 * often samples are made.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_output.h"
#include "platform/core/game_clock.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A device that writes down what it is asked to do.
class RecordingOutput : public AudioOutput {
public:
    void Start(VoiceId voice, const AudioClipRef& clip, float, bool loop) override {
        // Gives entries such as "start 1 beep" or "loop 2 beep", so a test sees the voice, the
        // clip and the order.
        calls.push_back(fmt::format("{} {} {}", loop ? "loop" : "start", voice, clip->Name()));
    }
    // Only the latest value is kept, which leaves the list of calls to starts and stops.
    void SetVolume(VoiceId, float value) override { volume = value; }
    void Stop(VoiceId voice) override { calls.push_back(fmt::format("stop {}", voice)); }
    void Update(bool value) override { paused = value; }

    std::vector<std::string> calls;
    float volume = 0;
    bool paused = false;
};

class AudioSourceTest : public RuntimeTest {
protected:
    // The device has to outlive the engine.
    ~AudioSourceTest() override { engine.reset(); }

    /// With a clip of one second that takes three slices to synthesise.
    AudioSource& NewSource() {
        auto& source = NewObject().Add<AudioSource>();
        source.clip = std::make_shared<AudioClip>("beep", 1, [this](Samples&) { return ++slices == 3; });
        return source;
    }

    RecordingOutput device;
    int slices = 0;
};

TEST_F(AudioSourceTest, PlaysForItsDurationOfUnheldTimeWithoutSynthesising) {
    AudioSource& source = NewSource();
    Time().SetScale(0);
    source.Play();
    // Runs on although the time scale is 0. Only the held three seconds are left out, so 0.5 +
    // 0.45 is still short of the clip's second and the last 0.05 completes it.
    RunFor(0.5);
    Time().SetHeld(true);
    RunFor(3);
    Time().SetHeld(false);
    RunFor(0.45);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.05);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(TakeEffects(Effect::Sound), ElementsAre("beep"));
    EXPECT_EQ(slices, 0);
}

TEST_F(AudioSourceTest, ALoopFollowsBeingEnabled) {
    AudioSource& source = NewSource();
    source.loop = source.playWhenEnabled = true;
    source.SetEnabled(false);
    // A disabled source ignores Play. It starts below because playWhenEnabled is set, and 2.5
    // seconds outlast the clip, so only the loop keeps it going.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    RunFor(2.5);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TheDeviceGetsFinishedClipsAndEveryVoiceIsStopped) {
    host.audioOutput = &device;
    // The engine is started anew so that it runs with the device just set.
    RestartEngine();
    AudioSource& source = NewSource();
    source.Play();
    Frames(2);
    // Two of three slices are done, so the device has heard nothing yet; the third frame finishes
    // the clip and starts it.
    EXPECT_THAT(device.calls, IsEmpty());
    Frames();
    source.loop = true;
    source.Play();
    source.volume = 0.25f;
    Frames(2);
    EXPECT_EQ(device.volume, 0.25f);
    Time().SetHeld(true);
    Destroy(source.Owner());
    Frames();
    EXPECT_TRUE(device.paused);
    // Playing again stops voice 1 before voice 2 begins, and destroying the owner stops voice 2
    // even while time is held. Three slices in total mean the second start reused the samples.
    EXPECT_THAT(device.calls, ElementsAre("start 1 beep", "stop 1", "loop 2 beep", "stop 2"));
    EXPECT_EQ(slices, 3);
}

}  // namespace
}  // namespace spud
