#pragma once

#include <string_view>
#include <vector>

#include "meta/prize.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace spud {

class Animator;
class Button;
class CanvasGroup;
class Image;
class Text;

/// On the collider of one sector of the gift wheel.
class RVGiftNumber : public Component {
public:
    static constexpr std::string_view kTag = "GiftWheelGift";

    int number = 0;  ///< of its prize
};

/// On the trigger of the gift wheel's pointer: it notes the sector that came by last.
class RVGiftWheelArrow : public Component {
public:
    int giftNumber = 0;
    Ref<Object> arrow;            ///< the visible pointer
    float arrowTurningValue = 7;  ///< degrees of its flick

    void TriggerEntered(Collider& other) override;
};

/// The restaurant's wheel of prizes: a free spin every few minutes, or one for a video. It finds its panel, its
/// sign, its camera and its labels by name.
class RVGiftWheel : public Component {
public:
    static constexpr float kSectorDegrees = 60;

    float reActivationTimeInMinutes = 5;  ///< from a spin to the next free one; above 0
    int areaCount = 6;                    ///< the last is never drawn
    std::vector<Prize> prizes;            ///< by the number of their collider
    Ref<Image> spinButtonImage;
    Ref<Text> spinButtonText;
    Ref<Image> fillingImage;      ///< the cooldown
    Ref<Object> wheel;            ///< turns about its z
    Ref<Animator> wheelAnimator;  ///< beckons while a free spin waits
    Sprite money;
    Sprite diamondSprite;

    /// Takes the player and the view. The panel follows once the camera has arrived.
    void Open();
    bool IsOpen() const { return isOpen; }
    bool HasFreeSpin() const { return !timerActive; }

private:
    /// The angles of the wheel at which it may stop in one sector.
    struct AwardAreas {
        float minBorder;
        float maxBorder;
    };

    void Created() override;
    void Update() override;

    void FindParts();
    void LabelPrizes();
    void Close();
    void FadeBackdrop(float alpha);
    void ShowButtons(bool shown);

    void Spin();
    void RunOut(float stoppingAngle);
    void Tick();
    void Finish();
    void Pay(const Prize& prize);

    void StartCooldown();
    void StopCooldown();
    void ShowSpinUsable(bool usable);

    std::vector<AwardAreas> areas;
    bool isOpen = false;
    bool timerActive = true;  ///< the cooldown is running
    float minusTime = 0;      ///< seconds of it gone by
    float tickTime = 0;       ///< seconds since the last vibration of a spin

    Ref<Object> uiCanvas;
    Ref<Button> spinButton;
    Ref<Button> adButton;
    Ref<Button> closeButton;
    Ref<Object> loadingCircle;
    Ref<Object> textInSpinButton;
    Ref<Text> timerInButton;
    Ref<Object> spinText;
    Ref<Object> timer;
    Ref<Text> timeRemain;
    Ref<Object> wheelCam;
    Ref<Object> playerPosition;
    Ref<CanvasGroup> gradientBG;
    Ref<RVGiftWheelArrow> arrow;
};

}  // namespace spud
