#pragma once

#include "platform/audio/audio_clip.h"

namespace spud {

// Both loop without a seam, and at full volume already sit under the effects.

/// Bouncy and driving, in C.
AudioClipRef RunnerMusic();
/// An easy diner swing, in F.
AudioClipRef RestaurantMusic();

}  // namespace spud
