#pragma once

#include "platform/scene/component.h"
#include "platform/services/haptics.h"

namespace spud {

/// Every vibration of the game. `isAI` says that a worker acted, which the player does not feel.
class Vibrations {
public:
    static void Selection(bool isAI) { Play(HapticPreset::Selection, isAI); }
    static void Succes(bool isAI) { Play(HapticPreset::Success, isAI); }
    static void Warning(bool isAI) { Play(HapticPreset::Warning, isAI); }
    static void Failure(bool isAI) { Play(HapticPreset::Failure, isAI); }
    static void Light(bool isAI) { Play(HapticPreset::LightImpact, isAI); }
    static void Medium(bool isAI) { Play(HapticPreset::MediumImpact, isAI); }
    static void Heavy(bool isAI) { Play(HapticPreset::HeavyImpact, isAI); }
    static void Rigid(bool isAI) { Play(HapticPreset::RigidImpact, isAI); }
    static void Soft(bool isAI) { Play(HapticPreset::SoftImpact, isAI); }
    static void Stack(bool isAI) { Play(HapticPreset::Stack, isAI); }
    static void Buy(bool isAI) { Play(HapticPreset::Buy, isAI); }
    static void GetMoney(bool isAI) { Play(HapticPreset::GetMoney, isAI); }
    static void SpendMoney(bool isAI) { Play(HapticPreset::SpendMoney, isAI); }

private:
    static void Play(HapticPreset preset, bool isAI);
};

/// The way into the haptics service, past the player's setting.
class HapticManager : public Component {
public:
    static void Haptic(HapticPreset hapticType) { Haptics().Play(hapticType); }

private:
    void Created() override;
};

}  // namespace spud
