/*
 * Assembles the advertisement as one screen canvas: a backdrop with a looping kitchen scene and
 * three steps, and over it the timer, close button and hint. All movement comes from components
 * given matching periods or staggered delays. BuildVideoSpot turns the given root itself into the
 * canvas and hands the controls to the VideoSpot component on it.
 */
#include "content/shell/video_spot.h"

#include "content/ui/backdrop.h"
#include "content/ui/buttons.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/meters.h"
#include "content/ui/panels.h"
#include "platform/services/video_spot.h"

namespace spud {
namespace {

constexpr float kBeltItemPitch = 200;
constexpr float kBeltItemSeconds = 0.55f;  ///< for an item to reach the place of the one before it

/// A row of hopping things that moves right for ever, each taking the place of the next.
void AddBeltItems(Object& belt, std::string_view sprite, float firstX) {
    for (int i = 0; i < 3; ++i) {
        const Vec2 start{firstX + kBeltItemPitch * static_cast<float>(i), 108};
        Object& item = AddIcon(belt, "Item", sprite, Centered({170, 170}, start)).Owner();
        // Drift and hop last equally long, so an item lands just where its neighbour began. The
        // items look alike, so starting over from there goes unnoticed.
        item.Add<Drift>(kRight * kBeltItemPitch, kBeltItemSeconds);
        item.Add<Hop>(46.0f, kBeltItemSeconds);
    }
}

/// Potatoes ride into the fryer and fries ride out.
void AddKitchen(Object& parent) {
    Object& belt = AddCard(parent, "Belt", Centered({1200, 76}, {0, -90}), palette::kDarkSteel);
    // Eleven cogs from -550 to 550, which keeps them within the belt's width of 1200.
    for (int i = -5; i <= 5; ++i) {
        const Placement spot = Centered({44, 44}, {110 * static_cast<float>(i), 3});
        Whirl(AddIcon(belt, "Cog", "settings", spot).Owner(), 240);
    }
    AddBeltItems(belt, "potato", -650);
    AddBeltItems(belt, "fries", 50);
    // Added last to be drawn over the items. It spans -220 to 220, which hides the last potato
    // ending its ride at -50 and the first fries setting out from 50.
    AddIcon(belt, "Fryer", "big_fryer", Centered({440, 440}, {0, 232}))
        .Owner()
        .Add<Pulse>(0.025f, kBeltItemSeconds);
}

void AddSteps(Object& parent) {
    struct Step {
        std::string_view icon;
        std::string_view words;
    };
    const Step steps[] = {{"peeler", "Peel it!"}, {"fries", "Fry it!"}, {"money", "Sell it!"}};
    float index = 0;
    for (const Step& step : steps) {
        // The index runs 0, 1, 2, so the cards stand at -330, 0 and 330, with gaps of 30 between
        // them.
        Object& card =
            AddCard(parent, "Step", Centered({300, 310}, {330 * (index - 1), -380}), palette::kCream, 48);
        AddIcon(card, "Icon", step.icon, Centered({176, 176}, {0, 44}));
        AddText(card, "Words", step.words, Centered({270, 80}, {0, -90}), 58);
        card.Add<PopIn>(0.1f + 0.4f * index);
        // The increment is in the loop's last use of the index, so everything above still sees
        // this card's own number. The cards come in at 0.1, 0.5 and 0.9, and the ribbon follows at
        // 1.3.
        card.Add<Bob>(Vec3{0, 8, 0}, 1.5f).headStart = 0.5f * index++;
    }
}

void AddAdvert(Object& canvas) {
    Object& backdrop = AddBackdrop(canvas, palette::kTeal, 150);
    // The backdrop catches touches itself, so they do not go through to the screens below the
    // advertisement.
    backdrop.Get<Image>()->takesTouches = true;
    AddLogo(backdrop, kCenter, {0, 590}, 920).Add<PopIn>();
    AddKitchen(backdrop);
    AddSteps(backdrop);
    AddRibbon(backdrop, "Build your fry empire!", Centered({840, 132}, {0, -700}))
        .Owner()
        .Parent()
        ->Add<PopIn>(1.3f);
}

}  // namespace

void BuildVideoSpot(Object& root) {
    root.name = "VideoSpot";
    MakeScreenCanvas(root, canvas_order::kVideo);
    AddAdvert(root);

    // Made after the advertisement, so that the controls are drawn over it.
    Object& safeArea = AddSafeArea(root);
    const MeterParts timer = AddRing(safeArea, "Timer", At(kTopLeft, {106, -100}, {132, 132}), palette::kAmber);
    VideoSpot& spot = root.Add<VideoSpot>();
    spot.ring = timer.fill;
    spot.countdown = AddLabel(timer.root, "Countdown", {}, Fill(), 56);
    spot.closeButton = AddCloseButton(safeArea, kTopRight, {-106, -100}).button;
    AddLabel(safeArea, "Hint", "Watch to the end for your reward", At(kTopCenter, {0, -100}, {700, 60}),
             kSmallText);
}

}  // namespace spud
