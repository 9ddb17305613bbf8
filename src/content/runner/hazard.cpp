/*
 * Moves parts round a looped path and works out which stretch of the track such a part endangers
 * at a given time. Update and DangerAt both get their pose from PoseAt, so a danger foretold for a
 * later time agrees with where the part will then stand. A Hazard needs its trigger set and a
 * parent above its object before it is asked.
 */
#include "content/runner/hazard.h"

#include <cmath>

#include "content/runner/track_measures.h"
#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"

namespace spud {

PartPose PartLoop::PoseAt(double time) const {
    // With period 2 and phase 0.25, time 3 gives 1.75 loops and so cycle 0.75. The whole loops are
    // dropped in double, so a long game costs no precision.
    const double loops = time / period + phase;
    return path(static_cast<float>(loops - std::floor(loops)));
}

void PartLoop::Update() {
    const PartPose pose = PoseAt(Time().Now());
    Owner().SetLocalPosition(pose.position);
    Owner().SetLocalEulerAngles({0, 0, pose.roll});
}

std::optional<TrackSpan> Hazard::DangerAt(double time) const {
    constexpr float kPotatoTop = track::kPotatoHeight + track::kPotatoRadius;
    constexpr Vec2 kCorners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const PartPose pose = PoseAt(time);
    const Quat turn = Euler(0, 0, pose.roll);
    const auto corner = [&](int i) {
        return pose.position + turn * (trigger->center + trigger->size * Vec3{kCorners[i % 4], 0});
    };

    // The trigger's outline, cut off at the top of a potato.
    Bounds low;
    for (int i = 0; i < 4; ++i) {
        const Vec3 from = corner(i);
        const Vec3 to = corner(i + 1);
        if (from.y <= kPotatoTop) low.Include(from);
        if ((from.y <= kPotatoTop) != (to.y <= kPotatoTop)) {
            // The edge crosses the limit here, so the heights differ and the division is sound.
            // From y = 1 to y = 3 with the limit at 1.5, the cut is a quarter of the way along.
            low.Include(glm::mix(from, to, (kPotatoTop - from.y) / (to.y - from.y)));
        }
    }
    if (low.IsEmpty()) return std::nullopt;
    // The pose is relative to the parent, so only the parent's x is added; a turned or scaled
    // parent is not allowed for.
    const float x = Owner().Parent()->Position().x;
    return TrackSpan{x + low.min.x, x + low.max.x};
}

TrackSpan Hazard::Depth() const {
    const float z = Owner().Position().z + trigger->center.z;
    return {z - trigger->size.z / 2, z + trigger->size.z / 2};
}

float Hazard::FloorHeight() const { return Owner().Parent()->Position().y; }

}  // namespace spud
