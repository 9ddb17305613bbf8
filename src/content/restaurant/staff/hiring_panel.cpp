/*
 * Builds the window that offers a worker for hire, on a canvas that hangs under the worker itself.
 * AddHiringPanel lays out the window, fills it with the portrait and the two offers, and leaves
 * the buttons, texts and canvas in the worker's own fields. The worker's character must be set
 * beforehand, because the portrait is drawn from its parts.
 */
#include "content/restaurant/staff/hiring_panel.h"

#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/panels.h"
#include "idle/staff/worker.h"
#include "platform/render/portraits.h"

namespace spud {
namespace {

using namespace palette;

constexpr Vec2 kOfferSize{370, 160};
constexpr Vec2 kOfferPlace{200, 150};  ///< of the right one, from the middle of the window's lower edge

void AddStaffPortrait(Object& window, const Worker& worker, std::string_view icon) {
    Object& card = AddCard(window, "Card", At(kTopCenter, {0, -370}, {520, 520}), kSkyTop, 64);
    AddSunburst(card, Centered({500, 500}), kWhite.WithAlpha(0.6f));
    Image& portrait = AddImage(card, "Portrait", {}, Centered({480, 480}));
    // Staff data refuses a name that is already taken, so the portrait's name differs from worker
    // to worker.
    portrait.sprite =
        PortraitOf("Staff" + worker.Owner().name, PartsOf(*worker.character), {.viewAngles = {8, 195, 0}});
    portrait.Owner().Add<Sway>(2.5f, 2.4f);

    Object& badge = AddCard(card, "Job", At(kBottomRight, {-10, 50}, {170, 170}), kWhite, 85);
    AddIcon(badge, "Icon", icon, Fill({26, 26}));
}

void AddOffers(Object& window, Worker& worker) {
    // Mirrors the right offer's place: centres at -200 and 200 with widths of 370 leave a gap of
    // 30.
    const Placement left = At(kBottomCenter, {-kOfferPlace.x, kOfferPlace.y}, kOfferSize);
    const ButtonParts gems = AddButton(window, "Button", left, kGreen, "gem", "00");
    gems.caption->Owner().name = "DiamondCount";
    worker.buyButton = gems.button;
    worker.diamondText = gems.caption;

    const ButtonParts video =
        AddVideoButton(window, "AdButton", At(kBottomCenter, kOfferPlace, kOfferSize), "FREE");
    worker.adButton = video.button;
    // Shifted from the button's place by 0.45 of its size, 166.5 across and 72 up, toward the
    // upper right corner.
    Object& wait = AddCard(window, "LoadingCircle",
                           At(kBottomCenter, kOfferPlace + kOfferSize * 0.45f, {92, 92}), kInk, 46);
    Whirl(AddIcon(wait, "Icon", "loading", Fill({12, 12})).Owner(), 240);
    worker.loadingCircle = wait;
}

}  // namespace

void AddHiringPanel(Worker& worker, const JobAdvert& advert) {
    Object& canvas = MakeScreenCanvas(worker.Owner().AddChild("CanvasWorker"), canvas_order::kPanels);
    const PanelParts panel = AddPanel(canvas, "Panel", advert.title, {900, 1100});
    AddStaffPortrait(panel.window, worker, advert.icon);
    AddText(panel.window, "Promise", advert.promise, At(kBottomCenter, {0, 360}, {760, 170}), 52);
    AddOffers(panel.window, worker);
    worker.closeButton = panel.close;
    worker.buyWorkerCanvas = canvas;
    canvas.SetActive(false);
}

}  // namespace spud
