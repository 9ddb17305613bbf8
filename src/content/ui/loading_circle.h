#pragma once

#include "content/ui/buttons.h"

namespace spud {

/// A spinner over the icon of a video button, for while no video is ready. It is the button's child
/// "LoadingCircle".
Object& AddLoadingCircle(const ButtonParts& video);

}  // namespace spud
