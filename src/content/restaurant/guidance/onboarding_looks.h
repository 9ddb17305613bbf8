#pragma once

// What the onboarding puts on the screen and into the world.

#include "platform/scene/object.h"

namespace spud {

class Onboarding;

/// The arrow at the player and the one over the target, as children of the manager's object.
void AddGuidingArrows(Object& manager);
/// The helper panel, with its picture, its text and its bar.
Object& AddHelperPanel(Object& hud, Onboarding& onboarding);
/// A hidden hand that points at this button, from below or from the left.
Object& AddPointingHand(Object& button, bool fromTheLeft);

}  // namespace spud
