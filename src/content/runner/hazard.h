#pragma once

#include <functional>
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

class BoxCollider;

/// Where a moving part stands in its parent.
struct PartPose {
    Vec3 position{0};
    float roll = 0;  ///< degrees about z
};

/// Moves its object round and round a loop. The pose follows from game time alone, so it is the same at any
/// frame rate and can be foretold.
class PartLoop : public Component {
public:
    /// The pose at each point of the loop, 0..1.
    using Path = std::function<PartPose(float cycle)>;

    /// `period` is in seconds; `phase` is the point of the loop at game time 0.
    PartLoop(Path path, float period, float phase = 0) : path(std::move(path)), period(period), phase(phase) {}

protected:
    PartPose PoseAt(double time) const;

private:
    void Created() override { Update(); }
    void Update() override;

    Path path;
    float period;
    float phase;
};

/// A stretch of one world axis.
struct TrackSpan {
    float min = 0;
    float max = 0;
};

/// The dangerous part of an obstacle, moving or not. Its answers are the trigger's own extent: add a potato's
/// radius to keep clear.
class Hazard : public PartLoop {
public:
    using PartLoop::PartLoop;

    Ref<BoxCollider> trigger;  ///< on this object, or below it with the same pose

    /// The x that it covers at a game time, low enough to touch a potato; none while it is lifted clear.
    std::optional<TrackSpan> DangerAt(double time) const;
    /// The z that it covers.
    TrackSpan Depth() const;
    /// The height of the floor that it stands on.
    float FloorHeight() const;
};

}  // namespace spud
