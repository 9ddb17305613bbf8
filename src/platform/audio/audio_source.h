#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/component.h"

namespace spud {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Plays one clip at a time, and falls silent when it is disabled or deactivated. Whether it is playing
/// follows from the clock and not from the device, so a run is the same with and without sound.
class AudioSource : public Component {
public:
    AudioClipRef clip;  ///< read by Play
    float volume = 1;   ///< 0..1, and may change while playing
    bool loop = false;  ///< read by Play
    bool playWhenEnabled = false;

    /// From the start, also when it is already playing. Does nothing while disabled or inactive.
    void Play();
    void StopPlaying();
    bool IsPlaying() const;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override { StopPlaying(); }

private:
    friend class AudioSystem;

    AudioClipRef playing;
    double endsAt = 0;   ///< on the audio system's clock; infinite for a loop
    uint64_t voice = 0;  ///< 0 until the device has been handed what is playing
};

}  // namespace spud
