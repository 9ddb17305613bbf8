// What the onboarding shows: the helper panel and the two arrows.

#include "idle/player/character_stack.h"
#include "meta/onboarding.h"
#include "platform/ui/fade.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "shell/lists.h"
#include "shell/sprite_from_atlas.h"

namespace spud {
namespace {

constexpr float kFadeTime = 0.4f;    // seconds
constexpr float kArrowDelay = 0.5f;  // seconds
// Reference pixels, from the top of the panel.
constexpr float kTextHeight = -597;
constexpr float kTextHeightOverBar = -557.1071f;
// The bar is measured against this number and not against the step's itemCountNeed, so the two
// have to agree for it to fill up as the step completes.
constexpr int kBarItems = 3;
// Metres.
constexpr float kArrowClearance = 1.5f;
constexpr float kArrowNearest = 7;
constexpr float kArrowDownHeight = 8;

void FadeIn(Graphic& graphic) {
    // A fade still running would go on changing the alpha along with the new one. The alpha is set
    // to 0 before the object is switched on, so it does not flash up at full strength.
    Tween::KillAllOn(graphic);
    graphic.color.a = 0;
    Fade(graphic, 1, kFadeTime);
    graphic.Owner().SetActive(true);
}

}  // namespace

// Picture and text are handled apart, and an empty one leaves that part of the panel as it is.
void Onboarding::OpenHelper(const std::string& image, const std::string& text) {
    if (!image.empty()) {
        onboardingHelperImage->Owner().Get<SpriteFromAtlas>()->SetSprite(image);
        FadeIn(*onboardingHelperImage);
        helperBackground->SetActive(true);
    }
    if (text.empty()) return;
    onboardingHelperText->SetText(text);
    FadeIn(*onboardingHelperText);
    onboardingHelperText->Owner().Parent()->SetActive(true);
    helperBackground->SetActive(true);
}

void Onboarding::CloseHelper() {
    // Emptied and not just hidden, because WaitForItems compares this text with the step's to tell
    // whether the hint is up.
    onboardingHelperText->SetText("");
    onboardingHelperText->Owner().SetActive(false);
    onboardingHelperText->Owner().Parent()->SetActive(false);
    onboardingHelperImage->Owner().SetActive(false);
    helperBackground->SetActive(false);
    ShowItemBar(false);
    CloseArrow();
}

void Onboarding::ShowItemBar(bool shown) {
    // The text moves up by about 40 pixels to make room for the bar.
    helperText->SetAnchoredPosition(
        {helperText->AnchoredPosition().x, shown ? kTextHeightOverBar : kTextHeight});
    bar->SetActive(shown);
    if (!shown) return;
    // The cast avoids an integer division, which would give 0 until the bar is full. Two items
    // fill two thirds and read 2/3.
    barImage->SetFillAmount(static_cast<float>(ItemCount()) / kBarItems);
    barText->SetText(std::to_string(ItemCount()) + "/" + std::to_string(kBarItems));
}

void Onboarding::UpdateArrow() {
    constexpr float kNoTarget = 1e-10f;  // square metres
    // Compares the squared length, so a target right at the world's origin counts as none.
    if (glm::dot(currentTarget, currentTarget) < kNoTarget) return CloseArrow();
    // The step counted so far, which is the one shown unless a later one was done ahead of its turn.
    if (currentOnboardingNumber >= Count(onboardings)) return CloseArrow();
    const Onboardings* step = &onboardings[currentOnboardingNumber];
    if (step->dontNeedArrow) {
        if (step->arrow2D) step->arrow2D->SetActive(!step->LacksMoneyNeed());
        return;
    }
    // Asked in every frame, so the arrow goes when the money is spent elsewhere and returns once
    // there is enough again.
    if (step->IsShortOfMoney()) return CloseArrow();
    OpenArrow();
    PlaceArrow();
}

void Onboarding::OpenArrow() {
    // UpdateArrow calls this in every frame. The flag lets the delayed part be scheduled once,
    // until CloseArrow lowers it.
    if (std::exchange(arrowActive, true)) return;
    CallLater(kArrowDelay, [this] {
        // Its own switch: the whole helper makes way for a camera shot, and comes back.
        if (!onboardingHelperText->Owner().Parent()->IsActiveSelf()) return;
        arrow->SetActive(true);
        arrowDown->SetActive(true);
        stack->ArrangeFullTextPosition();
    });
}

void Onboarding::PlaceArrow() {
    // The arrow rides above the stack but not below its starting height: a stack value of 0.8 and
    // a start of 1.2 give 1.2. While stackJumpingToPlayer is set, it keeps its last height.
    if (!stack->stackJumpingToPlayer)
        arrow->SetLocalPosition(kUp * std::max(stack->TopMostStackY(kArrowClearance), arrowStartingY));
    // Close to the target this arrow is hidden, and the one over the target is left to show the
    // spot.
    arrow->SetActive(glm::distance(stack->Owner().Position(), currentTarget) >= kArrowNearest);
    arrowDown->SetPosition(currentTarget + kUp * kArrowDownHeight);
    // Turning this object is what makes its child arrow point the right way; the detached one is
    // not affected.
    Owner().LookAt(currentTarget);
}

void Onboarding::CloseArrow() {
    if (!std::exchange(arrowActive, false)) return;
    arrow->SetActive(false);
    arrowDown->SetActive(false);
}

}  // namespace spud
