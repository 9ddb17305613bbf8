#pragma once

#include <array>
#include <string>

#include "platform/core/event.h"
#include "platform/render/sprite.h"
#include "shell/singleton.h"

namespace spud {

class Button;
class CanvasGroup;
class Image;

/// The panel on which one of a pad's three variants is chosen. The third costs a video.
class BuyWithOptions : public Singleton<BuyWithOptions> {
public:
    Event<> OnClickInspect1, OnClickInspect2, OnClickInspect3;        ///< a preview is wanted
    Event<> OnClickedUpgrade1, OnClickedUpgrade2, OnClickedUpgrade3;  ///< an option was taken
    Event<> Closed;

    Ref<Object> upgradeCanvas;
    Ref<Object> loadingCircle;  ///< shown while there is no video
    Ref<Image> upgrade1Image, upgrade2Image, upgrade3Image;
    Ref<Image> upgrade3DescriptionBg, upgrade3GetButtonBg, upgrade3PremiumIconImage, upgrade3BackgroundImage;
    Ref<Button> upgrade1InspectBtn, upgrade2InspectBtn, upgrade3InspectBtn;
    Ref<Button> upgrade1Btn, upgrade2Btn, upgrade3Btn;
    Ref<Button> closeBtn;
    Ref<CanvasGroup> moneyIcon;  ///< the video badge
    std::string adPlacement;

    /// Fills and shows the panel. `images` are the premium option's description, button, icon and background.
    void SetCanvasValues(const std::array<Sprite, 3>& sprites, const std::array<Sprite, 4>& images,
                         std::string placement);
    void CloseCanvas();
    bool ADActive() const;

    void OnClickUpgrade1InspectBtn() { OnClickInspect1.Raise(); }
    void OnClickUpgrade2InspectBtn() { OnClickInspect2.Raise(); }
    void OnClickUpgrade3InspectBtn() { OnClickInspect3.Raise(); }
    void OnClickUpgrade1Btn() { Take(OnClickedUpgrade1); }
    void OnClickUpgrade2Btn() { Take(OnClickedUpgrade2); }
    void OnClickUpgrade3Btn();
    void OnClickCloseBtn() { CloseCanvas(); }

protected:
    void Created() override;
    virtual void Events_onRewardedVideoAdRewardedEvent();

private:
    void Take(const Event<>& option);
    void ShowVideoAvailability();
};

}  // namespace spud
