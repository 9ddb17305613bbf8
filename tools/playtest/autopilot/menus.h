#pragma once

// What every pilot needs to get past panels and buttons.

#include "platform/core/ref.h"

namespace spud {

class Finger;
class Object;

void Lift(Finger& finger);
/// Taps the button if it is there and can be pressed, and says whether it did.
bool TryTap(Finger& finger, Ref<Object> button);
/// Taps the button, or rests while its window is still popping in. False when it cannot be used, or when
/// another window lies over it: that one has to go first, and the last handler closes it.
bool TapOrWait(Finger& finger, Object& button);
/// Closes the topmost panel, and says whether one was open. It searches the whole scene.
bool TryClosePanel(Finger& finger);

}  // namespace spud
