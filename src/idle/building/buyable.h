#pragma once

#include "platform/scene/component.h"

namespace spud {

/// Base of all that a pad unlocks. It stands on the first child of the pad's `newArea`.
class Buyable : public Component {
public:
    /// It was bought on an earlier visit, and the scene is starting.
    virtual void Bought() = 0;
    /// It has just been bought.
    virtual void NewBought() = 0;
};

}  // namespace spud
