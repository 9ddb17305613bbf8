/*
 * Bends a tween's linear progress into the chosen curve with GLM's easing functions. The ends are
 * settled before a curve is picked, so the curves see only values strictly between 0 and 1.
 */
#include "platform/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace spud {

float Eased(Ease ease, float progress) {
    // Written as a negation so that NaN also gives 0.
    if (!(progress > 0)) return 0;
    // Returning 1 here spares the end any rounding in the curves.
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            // Halfway, InQuad gives 0.25 and OutQuad 0.75.
            return glm::quadraticEaseIn(progress);
        case Ease::OutQuad:
            return glm::quadraticEaseOut(progress);
        case Ease::InOutQuad:
            return glm::quadraticEaseInOut(progress);
        case Ease::OutCubic:
            return glm::cubicEaseOut(progress);
        case Ease::InSine:
            return glm::sineEaseIn(progress);
        case Ease::OutSine:
            return glm::sineEaseOut(progress);
        case Ease::InOutSine:
            return glm::sineEaseInOut(progress);
        case Ease::InBack:
            // The back and elastic curves leave the range 0..1 on their way, so callers must bear
            // values outside it.
            return glm::backEaseIn(progress);
        case Ease::OutBack:
            return glm::backEaseOut(progress);
        case Ease::OutElastic:
            return glm::elasticEaseOut(progress);
        case Ease::InBounce:
            return glm::bounceEaseIn(progress);
        case Ease::OutBounce:
            return glm::bounceEaseOut(progress);
    }
    return progress;
}

}  // namespace spud
