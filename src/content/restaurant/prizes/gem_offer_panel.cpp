/*
 * Builds the hidden panel in the world that offers to finish something at once, for a gem or for a
 * video. Its buttons, price label and loading circle go to a DiamondRVForBuying, which is put in
 * the registry for other code to find.
 */
#include "content/restaurant/prizes/prizes.h"
#include "content/ui/buttons.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/loading_circle.h"
#include "meta/gem_offer.h"
#include "shell/game_components.h"
#include "shell/ui_look_camera.h"

namespace spud {

void AddGemOffer(RestaurantParts& parts) {
    const Vec2 size{600, 280};
    // At its height over the floor, a reference pixel of it is about one of the screen.
    constexpr float kMetresWide = 6.6f;
    Object& root = parts.scene.Add("GemOffer");
    // 600 units over 6.6 metres make 0.011 metres a unit, so the 280 units of height come to about
    // 3.1 metres.
    Object& canvas = AddWorldCanvas(root, "Canvas", Vec3{0}, size, kMetresWide, CanvasSpace::OverWorld);
    canvas.Get<Canvas>()->sortingOrder = 10;  // over the signs and the customers' bubbles
    canvas.Add<UILookCamera>();
    Object& card = AddCard(canvas, "Card", Centered(size, {0, 20}), palette::kCream, 48);
    card.Add<PopIn>();
    AddText(card, "Title", "Finish it now!", At(kTopCenter, {0, -52}, {540, 72}), 54);

    // The widths balance about the middle: this button spans -274 to -46 and the video's -30 to
    // 274. The "1" is a first caption, which the offer can replace through diamondCount.
    const ButtonParts gems = AddButton(card, "DiamondButton", At(kBottomCenter, {-160, 100}, {228, 152}),
                                       palette::kBlue, "gem", "1");
    const ButtonParts video =
        AddVideoButton(card, "AdButton", At(kBottomCenter, {122, 100}, {304, 152}), "FREE");
    auto& offer = root.Add<DiamondRVForBuying>();
    offer.diamondButton = gems.button;
    offer.diamondCount = gems.caption;
    offer.adButton = video.button;
    offer.loadingCircle = AddLoadingCircle(video);
    root.SetActive(false);
    parts.registry.diamondRVForBuying = offer;
}

}  // namespace spud
