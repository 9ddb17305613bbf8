#pragma once

#include <span>
#include <vector>

#include "shell/singleton.h"
#include "shell/sounds.h"

namespace spud {

/// The sound service of the restaurant and the meta features. It lasts for the whole run. Effects and footsteps
/// play only while the sound setting is on, and here a missing setting counts as off.
class SoundManagerGeneral : public Singleton<SoundManagerGeneral> {
public:
    std::vector<Ref<AudioSource>> effectsSources;  ///< at least one
    Ref<AudioSource> musicSource;
    Ref<AudioSource> footstepSource;

    const spud::Sounds& Sounds() const { return *sounds; }

    void PlayEffect(const Sound& sound);
    void PlayRandomSoundEffect(std::span<const Sound> choices);
    /// Loops it whatever the settings say: that is for the caller to decide.
    void PlayMusic(const Sound& sound);
    /// Cuts off the previous footstep.
    void PlayFootstepSound(const Sound& sound);
    void PlayRandomFootstepSound(std::span<const Sound> choices);

protected:
    void Created() override;

private:
    /// The first that is silent, or else the last.
    AudioSource& AvailableAudioSource() const;

    Ref<spud::Sounds> sounds;
};

/// Plays an effect of the library, as in `PlayLibraryEffect(&Sounds::stack)`. Does nothing without the service.
void PlayLibraryEffect(Sound Sounds::*effect);

}  // namespace spud
