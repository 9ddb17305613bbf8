#pragma once

#include "shell/singleton.h"

namespace spud {

class AudioSource;

/// The switch of the runner's music. It lasts for the whole run.
class BackgroundSoundCheckForPotato : public Singleton<BackgroundSoundCheckForPotato> {
public:
    Ref<AudioSource> backgroundPotatoSound;  ///< loops, and plays while it is enabled

    void OpenPotatoBackgroundSound();
    void ClosePotatoBackgroundSound();

    // Both do nothing when there is no switch.
    static void FollowMusicSetting();
    static void Silence();
};

}  // namespace spud
