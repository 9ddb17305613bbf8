#pragma once

#include "platform/audio/audio_clip.h"

namespace spud {

/// What becomes of sound that runs past the end of a clip.
enum class Tail { Cut, Wrap };

/// Adds `sound` from sample `first` on. What runs past the end of `loop` comes in again at its start.
void MixIntoLoop(Samples& loop, size_t first, const Samples& sound, float gain);
/// Adds the reflections of a small room, `amount` 0..1, to all but the bass. Also takes out any constant
/// offset.
void AddRoom(Samples& samples, float amount, Tail tail);
void ScaleToPeak(Samples& samples, float peak);

struct SoundEffect {
    std::string name;
    float seconds = 0;
    float peak = 0.5f;  ///< 0..1
    float room = 0.1f;  ///< 0..1
};

/// A clip of what `perform` adds to silence, levelled and faded out so that it ends without a click.
AudioClipRef MakeClip(const SoundEffect& effect, const std::function<void(Samples&)>& perform);

}  // namespace spud
