#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// On an item that takes up more or less of a carried stack than the rest.
class StackObject : public Component {
public:
    float specificStackHeight = 0;  ///< metres; at 0 or less the registry's stackHeight holds
};

/// Keeps a carried item over its stack point. The higher it lies the more it lags, so the column sways.
class StackObjectMovement : public Component {
public:
    int index = 0;             ///< 0 is the bottom
    Ref<Object> followedCube;  ///< the stack point
    float speed = 0.6f;        ///< physics steps of lag for each place up

    /// Frees an item that has left a stack, from this very frame on.
    static void RemoveFrom(Object& item);

private:
    void Update() override;

    Vec3 velocity{0};
};

}  // namespace spud
