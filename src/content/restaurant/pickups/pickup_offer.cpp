#include "content/restaurant/pickups/pickup_offer.h"

#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/panels.h"
#include "meta/rv.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kColumn = 140;  ///< reference pixels from the card's middle to that of the words and the button

/// One button with two looks, of which the offer shows one.
void AddTakeButton(Object& card, RV& offer) {
    const Vec2 size{340, kMinTouchSize};
    Object& root = AddWidget(card, "TakePickupButton", Centered(size, {kColumn, -108}));
    offer.adBtn = root.Add<Button>();
    Object& looks = AddWidget(root, "Looks");
    looks.Add<CanvasGroup>().takesTouches = false;
    offer.adBtn->face = looks;
    const ButtonParts video = AddVideoButton(looks, "Video", Centered(size), "GET");
    offer.adImage = video.icon->Owner();
    offer.textBtnAd = video.root;
    offer.textBtnFree = AddButton(looks, "Free", Centered(size), kGreen, "gift", "FREE").root;
    offer.loadingCircle = AddIcon(root, "Loading", "loading", At(kMiddleRight, {-38, 6}, {52, 52})).Owner();
    Whirl(*offer.loadingCircle, 240);
}

}  // namespace

Text& AddPickupOffer(RV& offer, const PickupAdvert& advert) {
    MakeScreenCanvas(offer.Owner(), canvas_order::kNotice);
    // Just under the buttons of a short screen; a tall one has room to clear the player's head.
    Object& card = AddCard(offer.Owner(), "PickupCard", At({0.5f, 0.72f}, {0, -195}, {680, 400}), kCream, 48);
    card.Add<PopIn>();
    offer.canvas = card;
    AddRibbon(card, advert.title, At(kTopCenter, {-20, 10}, {440, 96}), advert.color);

    Object& stage = AddCard(card, "Stage", Centered({260, 304}, {-182, -22}), Mix(advert.color, kWhite, 0.45f));
    AddSunburst(stage, Centered({244, 244}));
    Image& portrait = AddImage(stage, "Portrait", {}, Centered({250, 250}));
    portrait.sprite = advert.portrait;
    portrait.Owner().Add<Sway>(5.0f);

    AddIcon(card, "Icon", advert.icon, Centered({104, 104}, {kColumn - 112, 82}));
    Text& reward =
        AddLabel(card, "Reward", advert.reward, Centered({210, 110}, {kColumn + 50, 82}), 88, kYellow);
    AddText(card, "Caption", advert.caption, Centered({370, 52}, {kColumn, -2}), kSmallText);
    AddTakeButton(card, offer);
    offer.closeBtn = AddCloseButton(card, kTopRight, {-56, 8}).button;
    return reward;
}

}  // namespace spud
