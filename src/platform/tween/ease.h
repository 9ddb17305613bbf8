#pragma once

namespace spud {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    InBounce,
    OutBounce,
};

/// Maps progress 0..1 to eased progress, which is exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float progress);

}  // namespace spud
