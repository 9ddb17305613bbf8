#pragma once

#include "platform/scene/component.h"

namespace spud {

/// Beside a screen Canvas that is a whole screen of its own with the world showing through: while it is
/// enabled, the canvases below it, those in the world too, are neither drawn nor pressed.
class ScreenCover : public Component {};

}  // namespace spud
