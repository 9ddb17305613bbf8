#pragma once

#include "platform/scene/component.h"

namespace spud {

/// Starts the social network's SDK, and tells it that the game is running.
class SocialSdkInitializer : public Component {
    void Created() override;
};

}  // namespace spud
