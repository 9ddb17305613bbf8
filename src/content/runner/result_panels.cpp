/*
 * Builds the two panels that end a level, and leaves both hidden on the level's screen. The
 * success panel holds a prize wheel, whose claim button stops it, and a continue button with its
 * decorations; these parts start hidden too, so that they can be shown in turn. The wheel's labels
 * and its logic are fed from the same sector data, which keeps what is shown equal to what is
 * counted. The fail panel holds itself back for a moment by giving its animations a negative head
 * start.
 */
#include "content/runner/result_panels.h"

#include "content/runner/wheel_data.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/panels.h"
#include "platform/animation/spin.h"
#include "runner/level_screen.h"
#include "runner/multiplier_wheel.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kSectorAngle = 360.0f / Carkifelek::kSectorCount;
constexpr float kWheelSize = 780;
constexpr float kDialSize = 660;
constexpr float kPointerSpeed = 220;  // degrees a second
const Vec2 kWheelCenter{0, 70};
const Vec2 kContinueCenter{0, -700};

constexpr float kFailPanelDelay = 0.5f;  // seconds

/// Brings its canvas group into view, a while after it is shown.
class LateFadeIn : public Flourish {
public:
    // A negative head start makes the time begin below zero.
    explicit LateFadeIn(float delay) { headStart = -delay; }

private:
    void Pose(float seconds) override {
        constexpr float kFadeTime = 0.25f;  // seconds
        // Clamping keeps the group transparent while the time is negative. With a delay of 0.5 the
        // panel is fully visible 0.75 seconds after it is shown.
        Owner().Get<CanvasGroup>()->alpha = Clamp01(seconds / kFadeTime);
    }
};

/// Where the pointer points at this angle.
Vec2 Toward(float degrees, float distance) { return Vec2{Euler(0, 0, degrees) * kUp} * distance; }

void AddRim(Object& wheel) {
    constexpr int kBulbs = 18;
    AddImage(wheel, "Outline", "circle", Fill(), kInk);
    AddImage(wheel, "Rim", "circle", Fill({10, 10}), kRed);
    AddImage(wheel, "Well", "circle", Centered(Vec2{kDialSize + 18}), kInk);
    for (int i = 0; i < kBulbs; ++i) {
        // A quarter of the two diameters' sum is the mean of the two radii: (780 + 660) / 4 = 360,
        // the middle of the rim between 330 and 390.
        const Vec2 at = Toward(360.0f * static_cast<float>(i) / kBulbs, (kWheelSize + kDialSize) / 4);
        Object& bulb =
            AddImage(wheel, "Bulb", "circle", Centered({26, 26}, at), i % 2 == 0 ? kYellow : kCream).Owner();
        // Neighbouring bulbs start 0.3 seconds apart, so the two colours pulse out of step.
        bulb.Add<Pulse>(0.2f, 0.6f).headStart = i % 2 == 0 ? 0 : 0.3f;
    }
}

// `multipliers` must hold at least kSectorCount entries, since they are read by index without a
// check. Slices and labels use the same index, counted against the clock from the top.
void AddSectors(Object& wheel, const std::vector<int>& multipliers) {
    constexpr Color kColors[Carkifelek::kSectorCount] = {kGem, kGreen, kPurple, kBlue, kPink, kGold};
    for (int i = 0; i < Carkifelek::kSectorCount; ++i) {
        // A radial fill runs clockwise, and the pointer's angle the other way.
        Image& slice = AddImage(wheel, "Sector", "circle", Centered(Vec2{kDialSize}), kColors[i]);
        slice.fillMethod = FillMethod::Radial;
        slice.SetFillAmount(1.0f / Carkifelek::kSectorCount);
        // The slice is turned to the far edge of its sector and fills back to the near one, hence
        // i + 1. With sectors of 60 degrees, slice 0 is turned to 60 and covers 60 down to 0.
        slice.Owner().SetLocalEulerAngles({0, 0, kSectorAngle * static_cast<float>(i + 1)});
    }
    // A spoke runs across the whole dial, so each one draws two opposite edges and three are
    // enough for six sectors.
    for (const float angle : {0.0f, kSectorAngle, 2 * kSectorAngle}) {
        AddImage(wheel, "Spoke", {}, Centered({9, kDialSize}), kInk).Owner().SetLocalEulerAngles({0, 0, angle});
    }
    Object& labels = AddWidget(wheel, "Image");
    for (int i = 0; i < Carkifelek::kSectorCount; ++i) {
        // The half puts the label on the middle line of its sector.
        const Vec2 at = Toward(kSectorAngle * (static_cast<float>(i) + 0.5f), 238);
        AddLabel(labels, "Label", "X" + std::to_string(multipliers[i]), Centered({180, 120}, at), 96);
    }
}

Object& AddClaimButton(Object& panel, Carkifelek& wheel) {
    const ButtonParts claim = AddVideoButton(panel, "claimBut", Centered({620, 200}, {0, -470}), "CLAIM");
    claim.caption->fontSize = 44;
    // The caption is moved to the upper part of the button to leave room for the amount below it.
    claim.caption->Owner().Get<Widget>()->Place(Inset(160, 104, 30, 8));
    // The wheel looks for it directly under the button, so it cannot ride on the face.
    AddLabel(claim.root, "moneyText", "", Inset(166, 24, 36, 70), 88);
    claim.button.onClick.Subscribe(wheel, &Carkifelek::CarkifelekStop);
    return claim.root;
}

void AddWheelPanel(Object& success, UIM& screen, const WheelData& sectors) {
    Object& panel = AddWidget(success, "CarkifelekPanel");
    panel.Add<PopIn>();
    Carkifelek& wheel = panel.Add<Carkifelek>();
    wheel.X_Multiple = sectors.multipliers;
    wheel.Probabilities = sectors.weights;

    AddImage(panel, "Halo", "glow", Centered({2100, 2100}, kWheelCenter), kPurple);
    AddSunburst(panel, Centered({1500, 1500}, kWheelCenter), kLilac.WithAlpha(0.7f));
    AddRibbon(panel, "ORDER UP!", Centered({700, 160}, {0, 600}), kGreen);
    Object& dial = AddWidget(panel, "Cark", Centered(Vec2{kWheelSize}, kWheelCenter));
    AddRim(dial);
    AddSectors(dial, sectors.multipliers);
    // The pointer is a child of the panel and not of the dial, so it turns while the sectors stand
    // still. Angles grow against the clock, so the negative speed turns it clockwise.
    Object& pointer = AddIcon(panel, "anchor", "wheel_pointer", Centered({410, 410}, kWheelCenter)).Owner();
    pointer.Add<Spin>(Vec3{0, 0, -kPointerSpeed});
    AddIcon(panel, "Hub", "coin", Centered({104, 104}, kWheelCenter));
    // The screen keeps the button's root, so the button must stay alive as long as the screen may
    // use it.
    screen.ClaimBut = AddClaimButton(panel, wheel);
    panel.SetActive(false);
}

/// Children 1 to 3 of the success panel, which the screen shows together.
void AddWayOn(Object& success) {
    AddImage(success, "Glow", "glow", Centered({860, 300}, kContinueCenter), kLime.WithAlpha(0.4f));
    Object& twinkles = AddWidget(success, "Twinkles", Centered({0, 0}, kContinueCenter));
    for (const float side : {-1.0f, 1.0f}) {
        AddImage(twinkles, "Twinkle", "sparkle", Centered({64, 64}, {320 * side, 30 * side}), kYellow)
            .Owner()
            .Add<Pulse>(0.3f, 0.9f);
    }
    AddButton(success, "FullscreenButton", Centered({520, 156}, kContinueCenter), kGreen, "next", "CONTINUE")
        .root.Add<PopIn>();
    // Child 0 is the wheel's panel, so this hides only what was added here. Adding anything to the
    // success panel earlier, or between these three, would shift the numbers.
    for (int child = 1; child <= 3; ++child) success.Child(child)->SetActive(false);
}

}  // namespace

void AddSuccessPanel(UIM& screen, const WheelData& sectors) {
    Object& success = AddDimmer(screen.Owner(), "FullscreenSuccess");
    success.Add<Canvas>(canvas_order::kResults);
    // The wheel has to go in before the way on, because the children are addressed by number.
    AddWheelPanel(success, screen, sectors);
    AddWayOn(success);
    success.SetActive(false);
}

void AddFailPanel(UIM& screen) {
    const PanelParts panel = AddPanel(screen.Owner(), "FullscreenFail", "MASHED!", {860, 940}, Closable::No);
    panel.root.Add<Canvas>(canvas_order::kResults);
    // The player should first see what took the last potato.
    panel.root.Add<CanvasGroup>();
    panel.root.Add<LateFadeIn>(kFailPanelDelay);
    // The window's pop waits as long as the fade; otherwise it would play out while the panel is
    // still transparent.
    panel.window.Get<PopIn>()->headStart = -kFailPanelDelay;
    AddIcon(panel.window, "Picture", "dizzy_potato", Centered({460, 420}, {0, 150}))
        .Owner()
        .Add<Sway>(5.0f, 1.8f);
    AddText(panel.window, "Text", "No potatoes left!", Centered({740, 90}, {0, -120}), 60);
    AddButton(panel.window, "RetryButton", Centered({520, 170}, {0, -300}), kGreen, "retry", "RETRY")
        .root.Add<Pulse>(0.03f);
    panel.root.SetActive(false);
}

}  // namespace spud
