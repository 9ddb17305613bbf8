#pragma once

// Between the screen and the xy plane of an object under a canvas; for a world canvas, through the main camera.

#include <optional>

#include "platform/core/math.h"

namespace spud {

class Object;

bool IsOnWorldCanvas(const Object& object);

/// The point of the object's plane that is seen at a screen point. There is none when the plane is scaled to
/// nothing, seen edge on or behind the camera.
std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint);

/// The box on the screen around a rectangle of the object's plane; empty when that is behind the camera.
Rect ScreenBoxOf(const Object& object, Rect localRect);

}  // namespace spud
