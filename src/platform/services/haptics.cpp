/*
 * Turns a preset into a vibration: the preset's number picks a row of a constant table, the row's
 * name goes to the journal and its envelope to the device. The envelopes are constant arrays that
 * the rows only point into, so nothing is copied or freed. When the player is disabled, neither
 * the journal nor the device hears of a preset.
 */
#include "platform/services/haptics.h"

#include "platform/core/data_file.h"
#include "platform/core/journal.h"
#include "platform/services/device.h"

namespace spud {
namespace {

// Two points of equal amplitude hold one level, here 0.4 for 25 ms.
constexpr HapticPoint kSelection[] = {{0, 0.4f}, {0.025f, 0.4f}};
// Two pulses: the first fades out by 0.05 s, silence lasts until 0.1 s, and the second climbs to
// 0.9 within 10 ms and fades by 0.22 s.
constexpr HapticPoint kSuccess[] = {{0, 0.45f}, {0.05f, 0}, {0.1f, 0}, {0.11f, 0.9f}, {0.22f, 0}};
constexpr HapticPoint kWarning[] = {{0, 0.9f}, {0.1f, 0}, {0.17f, 0}, {0.18f, 0.5f}, {0.26f, 0}};
constexpr HapticPoint kFailure[] = {{0, 0.7f},  {0.08f, 0}, {0.12f, 0}, {0.13f, 0.7f},
                                    {0.21f, 0}, {0.25f, 0}, {0.26f, 1}, {0.45f, 0}};
constexpr HapticPoint kLightImpact[] = {{0, 0.3f}, {0.035f, 0.2f}};
constexpr HapticPoint kMediumImpact[] = {{0, 0.65f}, {0.07f, 0.4f}};
constexpr HapticPoint kHeavyImpact[] = {{0, 1}, {0.08f, 1}, {0.14f, 0.5f}};
constexpr HapticPoint kRigidImpact[] = {{0, 1}, {0.03f, 1}};
constexpr HapticPoint kSoftImpact[] = {{0, 0.1f}, {0.05f, 0.3f}, {0.14f, 0}};
constexpr HapticPoint kStack[] = {{0, 1}, {0.06f, 1}};
constexpr HapticPoint kBuy[] = {{0, 0}, {0.04f, 0.157f}, {0.08f, 0}, {0.2f, 0.75f}};
constexpr HapticPoint kGetMoney[] = {{0, 0}, {0.1f, 0.25f}};
constexpr HapticPoint kSpendMoney[] = {{0, 0.25f}, {0.1f, 0}};

struct Preset {
    std::string_view name;
    HapticEnvelope envelope;
};

/// By HapticPreset.
constexpr Preset kPresets[] = {
    {"Selection", kSelection},
    {"Success", kSuccess},
    {"Warning", kWarning},
    {"Failure", kFailure},
    {"LightImpact", kLightImpact},
    {"MediumImpact", kMediumImpact},
    {"HeavyImpact", kHeavyImpact},
    {"RigidImpact", kRigidImpact},
    {"SoftImpact", kSoftImpact},
    {"Stack", kStack},
    {"Buy", kBuy},
    {"GetMoney", kGetMoney},
    {"SpendMoney", kSpendMoney},
};
// Selection is 0 and SpendMoney 12, so 13 rows are needed. This catches a missing row but not two
// rows in the wrong order, and it holds only while SpendMoney stays the last preset.
static_assert(std::size(kPresets) == static_cast<size_t>(HapticPreset::SpendMoney) + 1);

}  // namespace

HapticPlayer::HapticPlayer(const DataNode& settings, Device& device)
    : enabled(settings["enabled"].Bool()), device(device) {
    settings.AllowOnly({"enabled"});
}

void HapticPlayer::Play(HapticPreset preset) {
    // None is -1 and would index before the table, so it has to leave here.
    if (!enabled || preset == HapticPreset::None) return;
    const Preset& chosen = kPresets[static_cast<int>(preset)];
    Note(Effect::Haptic, chosen.name);
    device.Vibrate(chosen.envelope);
}

}  // namespace spud
