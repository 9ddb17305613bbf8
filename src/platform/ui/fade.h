#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"

namespace spud {

/// Tweens the opacity of an image or a text.
inline Tween Fade(Graphic& graphic, float to, float seconds) {
    return Tween::Value(
        graphic, [&graphic] { return graphic.color.a; }, [&graphic](float alpha) { graphic.color.a = alpha; },
        to, seconds);
}

}  // namespace spud
