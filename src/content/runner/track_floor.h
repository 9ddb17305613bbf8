#pragma once

#include "content/runner/scenery.h"
#include "platform/core/math.h"
#include "platform/render/material.h"

namespace spud {

class MeshBuilder;
class Object;

/// Adds the ground floor with its rails and start line, from behind the camera to at least `end`.
void AddTrackFloor(Object& parent, Theme theme, float end);

/// Adds the marker by which the rules find a floor whose top is at `top`.
void AddFloorMarker(Object& parent, Vec3 top);

/// Adds a stretch of chequered floor between two rails, from z = 0 on, in Tint::Main and Tint::Accent.
void AddPaving(MeshBuilder& m, float length);

enum class Storey { Ground, Deck };
Material PavingMaterial(Theme theme, Storey storey);

}  // namespace spud
