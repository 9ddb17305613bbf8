#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// Base of the pop-ins for things that have just been bought.
class Scaling : public Component {
public:
    Vec3 finalScale{0};  ///< the scale that a pop-in ends at: the one the object was created with

    virtual void Scale();

private:
    void Created() override;
};

/// Grows out of the floor.
class ScaleOnlyY : public Scaling {
public:
    void Scale() override;
};

/// Grows from a point.
class ScaleThreeAxis : public Scaling {
public:
    void Scale() override;
};

}  // namespace spud
