/*
 * Turns button presses on one shared panel into events for whichever pad has subscribed.
 * SetCanvasValues dresses the panel in that pad's sprites and shows it. The first two options are
 * taken at once, the third after a rewarded video; either way ends in CloseCanvas, which tells the
 * pad before it hides the panel.
 */
#include "idle/building/buy_with_options.h"

#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "services/video_offer.h"
#include "shell/vibrations.h"

namespace spud {

void BuyWithOptions::Created() {
    Singleton::Created();
    upgrade1InspectBtn->onClick.Subscribe(*this, &BuyWithOptions::OnClickUpgrade1InspectBtn);
    upgrade2InspectBtn->onClick.Subscribe(*this, &BuyWithOptions::OnClickUpgrade2InspectBtn);
    upgrade3InspectBtn->onClick.Subscribe(*this, &BuyWithOptions::OnClickUpgrade3InspectBtn);
    upgrade1Btn->onClick.Subscribe(*this, &BuyWithOptions::OnClickUpgrade1Btn);
    upgrade2Btn->onClick.Subscribe(*this, &BuyWithOptions::OnClickUpgrade2Btn);
    upgrade3Btn->onClick.Subscribe(*this, &BuyWithOptions::OnClickUpgrade3Btn);
    closeBtn->onClick.Subscribe(*this, &BuyWithOptions::OnClickCloseBtn);
}

void BuyWithOptions::SetCanvasValues(const std::array<Sprite, 3>& sprites, const std::array<Sprite, 4>& images,
                                     std::string placement) {
    upgrade1Image->sprite = sprites[0];
    upgrade2Image->sprite = sprites[1];
    upgrade3Image->sprite = sprites[2];
    upgrade3DescriptionBg->sprite = images[0];
    upgrade3GetButtonBg->sprite = images[1];
    upgrade3PremiumIconImage->sprite = images[2];
    upgrade3BackgroundImage->sprite = images[3];
    ShowVideoAvailability();
    adPlacement = std::move(placement);
    upgradeCanvas->SetActive(true);
}

// Runs when the panel is filled, so the badge and button show whether a video was ready at that
// moment. Without one the badge dims to 0.7 and the third option cannot be pressed.
void BuyWithOptions::ShowVideoAvailability() {
    const bool available = ADActive();
    moneyIcon->alpha = available ? 1 : 0.7f;
    upgrade3Btn->interactable = available;
    loadingCircle->SetActive(!available);
}

bool BuyWithOptions::ADActive() const { return VideoOffer::IsAvailable(); }

void BuyWithOptions::OnClickUpgrade3Btn() {
    // The press only requests the video. The option is raised from the callback, so without a
    // reward the panel stays open and nothing is taken.
    VideoOffer::Request(*this, [this] { Events_onRewardedVideoAdRewardedEvent(); });
}

void BuyWithOptions::Events_onRewardedVideoAdRewardedEvent() {
    Vibrations::Medium(false);
    Take(OnClickedUpgrade3);
}

void BuyWithOptions::Take(const Event<>& option) {
    // The option must come before Closed, whose listener takes the first option for a pad that is
    // still unopened.
    option.Raise();
    CloseCanvas();
}

void BuyWithOptions::CloseCanvas() {
    Closed.Raise();
    upgradeCanvas->SetActive(false);
}

}  // namespace spud
