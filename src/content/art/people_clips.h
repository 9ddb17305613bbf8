#pragma once

#include "platform/animation/animator_controller.h"

namespace spud {

/// The one controller that all people share; people.h lists its parameters.
SharedController PersonController();

}  // namespace spud
