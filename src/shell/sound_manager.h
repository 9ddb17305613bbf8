#pragma once

#include "platform/scene/component.h"

namespace spud {

class AudioSource;

/// The sound player of one runner level. Each of its children carries the source of one type of sound.
class SoundManager : public Component {
public:
    /// The value is the index of the child.
    enum class SoundType {
        Stack,        ///< a potato joins the line
        Fis,          ///< "receipt": printed at the finish
        Money,        ///< a payout
        Kizartma,     ///< "frying"
        MoneyTrinkk,  ///< the ring of the cash register
        Engel,        ///< "obstacle"
        Kesme,        ///< "cutting"
        Soyma,        ///< "peeling"
        Zipzip,       ///< "hop": a jump ramp
    };

    /// Only while the sound setting is on, and here a missing setting counts as on. A sound that is already
    /// playing restarts if `isRecursive`, and is otherwise left alone.
    void PlaySound(SoundType type, bool isRecursive);
    void StopSound(SoundType type);

private:
    AudioSource& SourceOf(SoundType type) const;
};

}  // namespace spud
