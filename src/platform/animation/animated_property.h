#pragma once

#include "platform/animation/clip.h"
#include "platform/core/ref.h"

namespace spud {

class Object;

/// One property of one object, as an animator drives it: it follows a track, or with none its rest value,
/// and fades over from wherever it was when the track changed.
class AnimatedProperty {
public:
    /// Takes the object's present value as the rest value. With an absent object it does nothing.
    AnimatedProperty(Ref<Object> object, Track::Property property);

    const Track* Following() const { return track; }
    void Follow(const Track* newTrack, float fadeSeconds);
    /// Writes nothing once it has come to stand, so that what stands still costs nothing.
    void Update(float phase, float deltaTime);

private:
    Vec4 Wanted(float phase) const;
    void Write(Vec4 value);

    Ref<Object> object;
    const Track* track = nullptr;
    Track::Property property;
    bool settled = true;
    float shownPhase = 0;
    float fadeLeft = 0;  ///< seconds
    float fadeLength = 0;
    // A position or a scale in xyz, a rotation in all four, or 1 for shown.
    Vec4 rest{0};
    Vec4 fadeFrom{0};
    Vec4 shown{0};
};

}  // namespace spud
