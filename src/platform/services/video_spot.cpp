#include "platform/services/video_spot.h"

#include <cmath>

#include "platform/services/rewarded_videos.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace spud {

void VideoSpot::Created() {
    if (closeButton) closeButton->onClick.Subscribe(*this, [] { Videos().Close(); });
    if (adButton) adButton->onClick.Subscribe(*this, [] { Videos().Click(); });
    // A spot that is placed late in a frame is drawn before its first update.
    Update();
}

void VideoSpot::Update() {
    const float left = Videos().SecondsLeft();
    if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    if (ring) ring->SetFillAmount(left / Videos().Seconds());
}

}  // namespace spud
