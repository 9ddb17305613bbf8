#pragma once

#include <vector>

#include "platform/core/ambient.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// The scene's eye, looking along its object's +z. While a VirtualCamera is running it takes its pose and
/// field of view from the one that wins.
class Camera : public Component {
public:
    /// Degrees from top to bottom at 9:16. A taller screen keeps the width and sees more above and below.
    float fieldOfView = 60;

    /// The camera enabled last that is still running; it is found from the moment its scene is built.
    static Ref<Camera> Main();

    /// In reference pixels, with the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Ray ScreenToRay(Vec2 screenPoint) const;
    /// Half the width and height of what the screen shows one metre ahead.
    Vec2 HalfExtent() const;

private:
    void Enabled() override;
    void Disabled() override;
};

/// A shot that the Camera can take. Of those running the highest priority wins, and among equals the one
/// enabled last; the view blends over to the winner.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60;
    float blendTime = 1;  ///< seconds into and out of this shot; the shorter of two holds, and 0 cuts

    Ref<Object> follow;  ///< optional: the shot stays at `followOffset` from it, in world axes
    Vec3 followOffset{0};
    Vec3 damping{0};             ///< smoothing time along each world axis, in seconds
    Vec3 followWeight{1, 1, 1};  ///< share of the target's coordinate that is followed, for each world axis

private:
    friend class CameraDirector;

    void Enabled() override;
    void Disabled() override;
    void Follow(float deltaTime);

    Vec3 velocity{0};
    bool snaps = true;
};

/// Moves the virtual cameras, and the main camera with the one that wins.
class CameraDirector : public Ambient<CameraDirector> {
public:
    void Step(float deltaTime);

private:
    friend class Camera;
    friend class VirtualCamera;

    struct Shot {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        float fieldOfView = 60;
    };

    static Shot ShotOf(const VirtualCamera& source);
    VirtualCamera* Winner() const;
    void ChangeTo(VirtualCamera& winner, Camera& camera);
    Shot Blend(float deltaTime);

    // Those running, in the order they were enabled.
    std::vector<Camera*> cameras;
    std::vector<VirtualCamera*> shots;

    Ref<Camera> directed;
    Ref<VirtualCamera> live;
    Ref<VirtualCamera> outgoing;  ///< keeps `from` moving during a blend
    Shot from;
    float liveBlendTime = 0;  ///< kept here because the shot may be destroyed before it is left
    float blendLength = 0;
    float blendElapsed = 0;
};

}  // namespace spud
