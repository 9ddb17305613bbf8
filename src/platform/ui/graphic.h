#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

class Painter;

/// Something drawn in the rectangle of its object's Widget.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// A press here stops here, and goes to the nearest control at or above this object. A control's own
    /// rectangle always takes touches.
    bool takesTouches = false;

    virtual void Paint(Painter& painter, Rect rect) const = 0;
};

}  // namespace spud
