#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace spud {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Plays one clip at a time, and falls silent when it is disabled or deactivated. Whether it is playing
/// follows from the clock and not from the device, so a run is the same with and without sound.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;  ///< 0..1
    bool loop = false;
    bool playWhenEnabled = false;

    /// From the start, also when it is already playing.
    void Play();
    void StopPlaying();
    bool IsPlaying() const;
};

}  // namespace spud
