#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// Holds chosen world axes of its object at an offset from a source, after the late updates and after each
/// physics step's bodies have moved, so that it meets triggers along with what it follows. The offset turns
/// with the source but does not scale with it. A chain of them settles within one frame, source first.
/// It does nothing while it is disabled or its source is absent.
class FollowConstraint : public Component {
public:
    Ref<Object> source;
    Vec3 offset{0};  ///< in the source's axes
    bool followX = true;
    bool followY = true;
    bool followZ = true;

    /// Moves the object to its place now, without waiting for the frame to get there.
    void Snap();

private:
    friend class AnimationSystem;

    void Created() override;
    void Destroyed() override;

    uint64_t settledInPass = 0;
};

}  // namespace spud
