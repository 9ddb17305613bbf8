/*
 * Steps the animators and settles the follow constraints. Unless they form a circle, a pass
 * settles each running constraint after those that move its source or its own parents, which it
 * finds through a map from object to constraint. The pass number marks which ones are done.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/animation/follow_constraint.h"
#include "platform/scene/object.h"

namespace spud {

void AnimationSystem::Add(Animator& animator) { animators.Add(animator); }

void AnimationSystem::Add(FollowConstraint& constraint) {
    constraints.Add(constraint);
    constraintsByObject.emplace(&constraint.Owner(), &constraint);
}

void AnimationSystem::Remove(const FollowConstraint& constraint) {
    const auto [first, last] = constraintsByObject.equal_range(&constraint.Owner());
    // One object may carry several constraints, so the entry is told apart by address.
    constraintsByObject.erase(
        std::find_if(first, last, [&](const auto& entry) { return entry.second == &constraint; }));
}

void AnimationSystem::StepAnimators() {
    animators.ForEachRunning([](Animator& animator) { animator.Step(); });
}

void AnimationSystem::SettleConstraints() {
    ++pass;
    constraints.ForEachRunning([this](FollowConstraint& constraint) { Settle(constraint); });
}

void AnimationSystem::Settle(FollowConstraint& constraint) {
    // Marked before its sources are visited, so that a circle of constraints ends.
    if (std::exchange(constraint.settledInPass, pass) == pass) return;
    if (!constraint.IsRunning() || !constraint.source) return;
    // Whatever carries the source or the follower must stand in place first, or Snap would work
    // from a position that is about to change.
    SettleWhatMoves(constraint.source);
    SettleWhatMoves(constraint.Owner().Parent());
    constraint.Snap();
}

/// The constraints on the object and on its ancestors.
void AnimationSystem::SettleWhatMoves(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        const auto [first, last] = constraintsByObject.equal_range(object.Get());
        for (auto entry = first; entry != last; ++entry) Settle(*entry->second);
    }
}

}  // namespace spud
