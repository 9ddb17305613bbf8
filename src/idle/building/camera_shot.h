#pragma once

#include "platform/scene/object.h"

namespace spud {

/// Shows the player something new through its own camera, and makes its floor marker (which may be absent)
/// swell for a moment. Taking the input away meanwhile is the caller's business.
Sequence ShowCameraShot(Ref<Object> camera, Ref<Object> marker);

}  // namespace spud
