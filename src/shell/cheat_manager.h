#pragma once

#include "platform/scene/component.h"

namespace spud {

/// The place for a developer's shortcuts. The game ships with none.
class CheatManager : public Component {};

}  // namespace spud
