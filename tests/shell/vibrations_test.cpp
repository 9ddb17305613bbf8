/*
 * Checks which haptic requests get through, given the stored setting and the enabled flag, and
 * that a preset reaches the device as an envelope with the expected amplitudes.
 */
#include "shell/vibrations.h"

#include "platform/services/device.h"
#include "platform/storage/store.h"
#include "shell/setting_keys.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using VibrationsTest = RuntimeTest;

TEST_F(VibrationsTest, OnlyThePlayersActionsVibrateAndOnlyWhileSwitchedOn) {
    // No setting has been stored yet, and that counts as switched on.
    Vibrations::Succes(false);
    Vibrations::Stack(true);
    HapticManager::Haptic(HapticPreset::None);
    Prefs().SetInt(kVibrationSettingKey, 0);
    Vibrations::Heavy(false);
    Prefs().SetInt(kVibrationSettingKey, 1);
    Vibrations::Soft(false);
    Haptics().enabled = false;
    Vibrations::Light(false);
    // Two of six requests get through. Stack passes true, None has nothing to play, Heavy meets a
    // setting of 0, and Light comes after haptics were disabled.
    EXPECT_THAT(TakeEffects(Effect::Haptic), testing::ElementsAre("Success", "SoftImpact"));
}

TEST(Vibrations, TheDeviceGetsThePresetsEnvelope) {
    struct FeelingHost : HeadlessHost {
        HapticEnvelope felt;
        void Vibrate(HapticEnvelope envelope) override { felt = envelope; }
    } host;
    const Engine engine(host, 1);
    Vibrations::Buy(false);
    for (const HapticPoint point :
         {HapticPoint{0.04f, 0.157f}, {0.08f, 0}, {0.14f, 0.375f}, {0.2f, 0.75f}, {0.21f, 0}}) {
        EXPECT_NEAR(AmplitudeAt(host.felt, point.time), point.amplitude, 1e-5f) << point.time;
    }
}

}  // namespace
}  // namespace spud
