#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

namespace spud {

// The game's effects. They are balanced against each other and the music, so play them at full volume.

// The runner
AudioClipRef StackPopSound();
AudioClipRef ReceiptSound();
AudioClipRef MoneySound();
AudioClipRef FryingSound();
AudioClipRef CashRegisterSound();
AudioClipRef ObstacleHitSound();
AudioClipRef CuttingSound();
AudioClipRef PeelingSound();
AudioClipRef JumpSound();

// The restaurant
AudioClipRef StackSound();
AudioClipRef BuyingSound();
AudioClipRef SpendingSound();
AudioClipRef GetMoneySound();
AudioClipRef UpgradeSound();
const std::vector<AudioClipRef>& RockFootstepSounds();
const std::vector<AudioClipRef>& WaterFootstepSounds();

}  // namespace spud
