#pragma once

#include <unordered_map>

#include "platform/core/ambient.h"
#include "platform/scene/roster.h"

namespace spud {

class Animator;
class FollowConstraint;
class Object;

/// Runs the animators and the follow constraints at their places in the frame.
class AnimationSystem : public Ambient<AnimationSystem> {
public:
    void Add(Animator& animator);
    void Add(FollowConstraint& constraint);
    void Remove(const FollowConstraint& constraint);

    void StepAnimators();
    /// Once in each physics step, so that what follows a body meets the triggers with it, and once a frame.
    void SettleConstraints();

private:
    void Settle(FollowConstraint& constraint);
    void SettleWhatMoves(Ref<Object> object);

    Roster<Animator> animators;
    Roster<FollowConstraint> constraints;
    std::unordered_multimap<const Object*, FollowConstraint*> constraintsByObject;
    uint64_t pass = 0;  ///< of SettleConstraints, in which each constraint settles once
};

}  // namespace spud
