/*
 * Moves the running virtual cameras, lets the one with the highest priority drive the camera
 * enabled last, and converts between world and screen points. The Enabled and Disabled hooks keep
 * the director's lists in order of enabling, and both Main and Winner rely on that order. Step
 * follows, chooses, starts a blend if the choice changed, and writes the blended view to the
 * camera. A new blend starts from the pose the camera then holds.
 */
#include "platform/render/camera.h"

#include "platform/core/display.h"
#include "platform/scene/world.h"

namespace spud {

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& running = CameraDirector::Current().cameras;
    if (!running.empty()) return running.back();
    // All of a scene's components are created before any is enabled, and they may ask already.
    const Ref<Camera> built = FindByType<Camera>();
    return built && built->IsEnabled() ? built : nullptr;
}

// The screen's size relative to kMinScreenHeight scales the tangent, so 60 degrees gives a half
// height of 0.577 at that height and 0.722 on a screen 1.25 times as tall.
Vec2 Camera::HalfExtent() const {
    return std::tan(glm::radians(fieldOfView) / 2) * Screen().Size() / kMinScreenHeight;
}

// Behind the eye z comes back negative and x and y are mirrored, so check z before using them.
Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    constexpr float kLeastDepth = 1e-4f;  // a point level with the eye would divide by zero
    const Vec3 seen = glm::inverse(Owner().Rotation()) * (worldPoint - Owner().Position());
    const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    return {(Vec2{seen} / (HalfExtent() * depth) + 1.0f) * 0.5f * Screen().Size(), seen.z};
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
    const Vec2 slope = (screenPoint / Screen().Size() * 2.0f - 1.0f) * HalfExtent();
    return {Owner().Position(), Owner().Rotation() * glm::normalize(Vec3{slope, 1})};
}

void Camera::Enabled() { CameraDirector::Current().cameras.push_back(this); }

void Camera::Disabled() { std::erase(CameraDirector::Current().cameras, this); }

void VirtualCamera::Enabled() {
    snaps = true;
    CameraDirector::Current().shots.push_back(this);
}

void VirtualCamera::Disabled() { std::erase(CameraDirector::Current().shots, this); }

void VirtualCamera::Follow(float deltaTime) {
    if (!follow) return;
    const Vec3 goal = follow->Position() * followWeight + followOffset;
    Vec3 position = Owner().Position();
    for (int axis = 0; axis < 3; ++axis) {
        if (snaps || damping[axis] <= 0) {
            position[axis] = goal[axis];
            velocity[axis] = 0;
        } else if (deltaTime > 0) {
            // SmoothDamp takes vectors, so each axis runs alone along kRight and is read back from
            // x, which lets it have its own smoothing time.
            Vec3 speed = kRight * velocity[axis];
            const Vec3 here = kRight * position[axis];
            position[axis] =
                SmoothDamp(here, kRight * goal[axis], speed, damping[axis], kInfinity, deltaTime).x;
            velocity[axis] = speed.x;
        }
    }
    // Cleared only after a step with a target, so a shot that is given one late still jumps to it
    // at first.
    snaps = false;
    Owner().SetPosition(position);
}

void CameraDirector::Step(float deltaTime) {
    for (VirtualCamera* shot : shots) shot->Follow(deltaTime);
    VirtualCamera* winner = Winner();
    if (!winner || cameras.empty()) {
        live = nullptr;
        return;
    }
    Camera& camera = *cameras.back();
    if (winner != live.Get() || &camera != directed.Get()) ChangeTo(*winner, camera);
    // Set after ChangeTo, which needs the time of the shot being left: 2 seconds there and 0.5
    // here blend for 0.5.
    liveBlendTime = winner->blendTime;

    const Shot shot = Blend(deltaTime);
    camera.Owner().SetPosition(shot.position);
    camera.Owner().SetRotation(shot.rotation);
    camera.fieldOfView = shot.fieldOfView;
}

CameraDirector::Shot CameraDirector::ShotOf(const VirtualCamera& source) {
    return {source.Owner().Position(), source.Owner().Rotation(), source.fieldOfView};
}

VirtualCamera* CameraDirector::Winner() const {
    VirtualCamera* winner = nullptr;
    for (VirtualCamera* shot : shots) {
        if (!winner || shot->priority >= winner->priority) winner = shot;
    }
    return winner;
}

void CameraDirector::ChangeTo(VirtualCamera& winner, Camera& camera) {
    const bool isFirstView = &camera != directed.Get();
    // An interrupted blend goes on from where the view is; going back to the shot it was heading for would
    // jump.
    outgoing = blendElapsed < blendLength ? nullptr : live;
    from = {camera.Owner().Position(), camera.Owner().Rotation(), camera.fieldOfView};
    blendLength = isFirstView ? 0 : std::min(liveBlendTime, winner.blendTime);
    blendElapsed = 0;
    directed = camera;
    live = winner;
}

CameraDirector::Shot CameraDirector::Blend(float deltaTime) {
    const Shot to = ShotOf(*live);
    blendElapsed = std::min(blendElapsed + deltaTime, blendLength);
    // A cut ends here too, as smoothstep would divide by a length of 0.
    if (blendElapsed >= blendLength) return to;
    // Once the outgoing shot stops running, `from` keeps the last view taken from it.
    if (outgoing && outgoing->IsRunning()) from = ShotOf(*outgoing);
    const float t = glm::smoothstep(0.0f, blendLength, blendElapsed);
    return {glm::mix(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            glm::mix(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace spud
