/*
 * Runs a prize wheel that the player steps up to, spins and leaves. Open takes over the view and
 * the controls, and Close gives them back. A spin is two chained tweens, from Spin and then
 * RunOut, after which Finish pays for the sector the pointer last touched, closes the panel and
 * starts the cooldown. Update counts that wait, and timerActive tells whether it runs. The store
 * holds the flag of the free spin but not the time gone by, so a scene loaded during the wait
 * begins it anew.
 */
#include "meta/gift_wheel.h"

#include <fmt/core.h>

#include "economy/gem_manager.h"
#include "economy/pack_money_manager.h"
#include "idle/player/joystick_control.h"
#include "platform/animation/animator.h"
#include "platform/core/game_clock.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fade.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/video_offer.h"
#include "shell/game_components.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

constexpr std::string_view kFreeSpinKey = "SpinAdFree";
constexpr float kBorderMargin = 10;  ///< degrees, so that no stop is in doubt

// Seconds.
constexpr float kPanelDelay = 1;
// Shorter than kPanelDelay, so that the player stands in place before the panel appears.
constexpr float kStepUpTime = 0.8f;
constexpr float kFirstTurnTime = 3;
// Gives the same mean speed as the first turn, 120 degrees a second (360 in 3 s, 60 in 0.5 s).
// With the mirrored sine easings the two tweens then meet at equal speed, so change both times
// together.
constexpr float kRunOutTimePerSector = 0.5f;
constexpr float kTickInterval = 0.5f;
constexpr float kFlickTime = 0.05f;
constexpr float kButtonFadeTime = 0.01f;

// Thousands are cut, not rounded: 2500 in money reads $2K. Gems carry no sign.
std::string LabelOf(const Prize& prize) {
    if (prize.type == PrizeTypes::Diamond) return std::to_string(prize.value);
    return prize.value < 1000 ? fmt::format("${}", prize.value) : fmt::format("${}K", prize.value / 1000);
}

}  // namespace

void RVGiftWheelArrow::TriggerEntered(Collider& other) {
    // Checked first, because the next line relies on the collider's object having an RVGiftNumber.
    if (!other.Owner().HasTag(RVGiftNumber::kTag)) return;
    giftNumber = other.Owner().Get<RVGiftNumber>()->number;
    const float side = other.Owner().Position().x < Owner().Position().x ? -1 : 1;
    Tween::Timeline(*arrow)
        .Append(Tween::LocalRotate(*arrow, {0, 0, side * arrowTurningValue}, kFlickTime))
        .Append(Tween::LocalRotate(*arrow, Vec3{0}, kFlickTime));
}

// Setting up

void RVGiftWheel::Created() {
    // With 60 degrees a sector and a margin of 10, sector 2 gets the stops from 130 to 170.
    for (int k = 0; k < areaCount; ++k) {
        const float start = kSectorDegrees * static_cast<float>(k);
        areas.push_back({start + kBorderMargin, start + kSectorDegrees - kBorderMargin});
    }
    // Must come first: the subscriptions and the cooldown calls below use the widgets it finds.
    FindParts();
    LabelPrizes();
    spinButton->onClick.Subscribe(*this, &RVGiftWheel::Spin);
    // The video leads to the same Spin, even during the cooldown, which then starts over.
    adButton->onClick.Subscribe(*this, [this] { VideoOffer::Request(*this, [this] { Spin(); }); });
    closeButton->onClick.Subscribe(*this, &RVGiftWheel::Close);

    if (Prefs().GetInt(kFreeSpinKey, 1, 0, 1) == 1) {
        StopCooldown();
        ShowSpinUsable(true);
    } else {
        StartCooldown();
    }
    wheelAnimator->SetEnabled(HasFreeSpin());
}

void RVGiftWheel::FindParts() {
    const Object& station = Owner();
    uiCanvas = station.Find("ShelfUpgradeOverlayCanvas");
    spinButton = uiCanvas->Find("Canvas/SpinButton")->Get<Button>();
    adButton = uiCanvas->Find("Canvas/AdButton")->Get<Button>();
    closeButton = uiCanvas->Find("Canvas/CloseBtn")->Get<Button>();
    loadingCircle = adButton->Owner().Find("LoadingCircle");
    textInSpinButton = spinButton->face->Find("Text");
    timerInButton = spinButton->face->Find("Timer")->Get<Text>();

    spinText = station.Find("Canvas/SpinUI/SpinText");
    timer = station.Find("Canvas/SpinUI/Timer");
    timeRemain = timer->Find("TimeRemain")->Get<Text>();
    wheelCam = station.Find("WheelCamera");
    playerPosition = station.Find("PlayerPosition");
    gradientBG = station.Find("GradientBg")->Get<CanvasGroup>();
    arrow = station.Find("Wheel/Arrow/Collider")->Get<RVGiftWheelArrow>();
}

void RVGiftWheel::LabelPrizes() {
    const Object& labels = *Owner().Find("Wheel/RoundWheel/CARK/Prizes");  // "çark" is a wheel
    // Labels go by position: child i shows prize i, so there must be a child for each prize.
    for (size_t i = 0; i < prizes.size(); ++i) {
        const Object& label = *labels.Child(static_cast<int>(i));
        label.Find("Text")->Get<Text>()->SetText(LabelOf(prizes[i]));
        label.Find("Image")->Get<Image>()->sprite = prizes[i].type == PrizeTypes::Money ? money : diamondSprite;
    }
}

// Coming and going

void RVGiftWheel::Open() {
    isOpen = true;
    Registry().CloseAllClickableUIs();
    Registry().joystickControl->StopMovement();
    wheelAnimator->SetEnabled(false);
    wheelCam->SetActive(true);
    FadeBackdrop(0.98f);

    Object& player = *Registry().player;
    const Vec3 angles = Owner().EulerAngles();
    Tween::Move(player, playerPosition->Position(), kStepUpTime);
    Tween::Rotate(player, {angles.x, angles.z - 168, 0}, kStepUpTime);

    adButton->interactable = VideoOffer::IsAvailable();
    loadingCircle->SetActive(!adButton->interactable);
    CallLater(kPanelDelay, [this] { uiCanvas->SetActive(true); });
}

void RVGiftWheel::Close() {
    isOpen = false;
    FadeBackdrop(0);
    Registry().joystickControl->StartMovement();
    uiCanvas->SetActive(false);
    wheelCam->SetActive(false);
    Registry().OpenAllClickableUIs();
}

void RVGiftWheel::FadeBackdrop(float alpha) {
    CanvasGroup& backdrop = *gradientBG;
    Tween::Value(
        backdrop, [&backdrop] { return backdrop.alpha; }, [&backdrop](float now) { backdrop.alpha = now; },
        alpha, 1);
}

void RVGiftWheel::ShowButtons(bool shown) {
    for (const Ref<Button>& button : {spinButton, adButton, closeButton}) button->Owner().SetActive(shown);
}

// Spinning

void RVGiftWheel::Spin() {
    Vibrations::Medium(false);
    ShowButtons(false);
    // Whoever quits before the wheel stops gets the spin back.
    StopCooldown();
    const AwardAreas& area = areas[Rng().Int(0, areaCount - 1)];
    const float stoppingAngle = Rng().Float(area.minBorder, area.maxBorder);
    for (const Ref<Animator>& model : Registry().player->Find("Characters")->GetAllInChildren<Animator>()) {
        model->SetTrigger("turningWheel");
    }
    // A full turn ends at the angle it began with; the way to the stop is left to RunOut.
    Tween::LocalRotateBy(*wheel, {0, 0, 360}, kFirstTurnTime)
        .SetEase(Ease::InSine)
        .OnStep([this] { Tick(); })
        .OnComplete([this, stoppingAngle] { RunOut(stoppingAngle); });
}

void RVGiftWheel::RunOut(float stoppingAngle) {
    // Repeat brings the difference into the range from 0 to 360, so the wheel never turns back:
    // from 200 to a stop at 150 it goes on by 310 degrees, in about 2.6 s.
    const float rest = Repeat(stoppingAngle - wheel->LocalEulerAngles().z, 360);
    Tween::LocalRotateBy(*wheel, {0, 0, rest}, rest / kSectorDegrees * kRunOutTimePerSector)
        .SetEase(Ease::OutSine)
        .OnStep([this] { Tick(); })
        // After a long frame the pointer's trigger has yet to see where the wheel stopped.
        .OnComplete([this] { CallLater(2 * kPhysicsStep, [this] { Finish(); }); });
}

void RVGiftWheel::Tick() {
    // Both tweens call this at their steps; the time is summed so that the vibrations stay at
    // least half a second apart.
    tickTime += Time().Delta();
    if (tickTime < kTickInterval) return;
    tickTime = 0;
    Vibrations::Light(false);
}

void RVGiftWheel::Finish() {
    // The prize follows the pointer's last contact, not the sector drawn in Spin. The call to at()
    // throws if a collider's number has no prize.
    Pay(prizes.at(arrow->giftNumber));
    Close();
    // Comes after the payment, as it stores the free spin as used. It also brings back the buttons
    // that Spin hid.
    StartCooldown();
}

void RVGiftWheel::Pay(const Prize& prize) {
    if (prize.type == PrizeTypes::Money) {
        PackMoneyManager::Instance()->CreateMoney(prize.value, true, wheel->Position(), false, true, 0, false,
                                                  true);
    } else {
        GemManager::Instance()->CreateCurrency(prize.value, true, wheel->Position(), false, true, 1);
    }
    Vibrations::Medium(false);
}

// The cooldown

void RVGiftWheel::StartCooldown() {
    // The elapsed time is not reset here: StopCooldown has done that, as Spin calls it ahead of
    // the wait that follows.
    timerActive = true;
    Prefs().SetInt(kFreeSpinKey, 0);
    ShowButtons(true);
    ShowSpinUsable(false);
}

void RVGiftWheel::StopCooldown() {
    timerActive = false;
    minusTime = 0;
    fillingImage->SetFillAmount(0);
    Prefs().SetInt(kFreeSpinKey, 1);
}

void RVGiftWheel::Update() {
    if (!timerActive) return;
    const float cooldown = reActivationTimeInMinutes * 60;
    if (minusTime >= cooldown) {
        StopCooldown();
        ShowSpinUsable(true);
        // With the camera on the wheel the animator stays off, as Open left it.
        if (wheelCam->IsActive()) {
            wheelAnimator->SetEnabled(false);
        } else if (spinText->IsActive()) {
            wheelAnimator->SetEnabled(true);
        }
        return;
    }
    // With 300 s of wait and 65.5 gone, 234 are left, shown as 03:54.
    const auto left = static_cast<int>(cooldown - minusTime);
    const std::string clock = fmt::format("{:02}:{:02}", left / 60 % 60, left % 60);
    timeRemain->SetText(clock);
    timerInButton->SetText(clock);
    fillingImage->SetFillAmount(minusTime / cooldown);
    minusTime += Time().Delta();
}

void RVGiftWheel::ShowSpinUsable(bool usable) {
    spinText->SetActive(usable);
    textInSpinButton->SetActive(usable);
    timer->SetActive(!usable);
    timeRemain->SetText("");
    timerInButton->SetText("");
    // It takes presses again once it looks usable.
    spinButton->interactable = false;
    const float alpha = usable ? 1 : 0.5f;
    Fade(*spinButtonImage, alpha, kButtonFadeTime);
    const Tween fading = Fade(*spinButtonText, alpha, kButtonFadeTime);
    // A cooldown may start during the fade, so timerActive is read when the fade ends.
    if (usable) fading.OnComplete([this] { spinButton->interactable = !timerActive; });
}

}  // namespace spud
