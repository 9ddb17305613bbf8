#pragma once

#include "platform/scene/component.h"

namespace spud {

/// Hides its object from the players of group B.
class OpenObject_ABTest : public Component {
private:
    void Created() override;
};

}  // namespace spud
