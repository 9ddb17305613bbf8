/*
 * Runs one timed sequence that shows a camera, pulses a marker and hides the camera again.
 */
#include "idle/building/camera_shot.h"

#include "platform/tween/tween.h"

namespace spud {

Sequence ShowCameraShot(Ref<Object> camera, Ref<Object> marker) {
    camera->SetParent({});
    camera->SetActive(true);
    co_await Seconds(1.35f);
    if (marker) {
        const Vec3 rest = marker->LocalScale();
        Tween::Timeline(*marker)
            .Append(Tween::Scale(*marker, rest * 1.1f, 0.25f))
            .Append(Tween::Scale(*marker, rest, 0.1f));
    }
    // The pulse takes 0.25 + 0.1 = 0.35 seconds, so it ends before the camera goes.
    co_await Seconds(0.45f);
    if (camera) camera->SetActive(false);
}

}  // namespace spud
