#pragma once

#include <vector>

#include "platform/audio/audio_source.h"

namespace spud {

/// A clip and how loud to play it. Without a clip the sound is absent.
struct Sound {
    AudioClipRef clip;
    float volume = 1;  ///< 0..1
};

/// The library of the sound service, on the same object.
class Sounds : public Component {
public:
    std::vector<Sound> footStepSoundsOnRock;
    std::vector<Sound> footStepSoundsOnWater;
    Sound chickenRestaurantBackgroundMusic;
    Sound stack;     ///< an item goes onto a stack or off it
    Sound buying;    ///< a pad is paid in full
    Sound spending;  ///< money flows into a pad
    Sound getMoney;  ///< money is picked up or paid out
    Sound upgrade;   ///< an upgrade level is bought
};

}  // namespace spud
