/*
 * Builds the gift wheel's station: the wheel on its podium, a sign, a backdrop, a camera shot, the
 * spin panel and the floor zone that the player steps on. One RVGiftWheel on the station is made
 * first, and the helpers hand it the parts that it drives. The disc turns inside a fixed frame,
 * carrying a numbered trigger for each sector past the pointer's small trigger. Backdrop, camera
 * and panel begin unseen.
 */
#include "content/game_data.h"
#include "content/restaurant/building/masonry.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/prizes/prize_models.h"
#include "content/restaurant/prizes/prizes.h"
#include "content/ui/buttons.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/loading_circle.h"
#include "content/ui/meters.h"
#include "content/ui/panels.h"
#include "idle/tags.h"
#include "meta/gift_wheel.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_atlas.h"

namespace spud {
namespace {

using namespace palette;

/// Beside the podium, where the player hides little of the wheel.
const Vec3 kPlayerSpot{2.35f, 0, -1.75f};
// Shared by the gifts and the pointer, so that their triggers stay at matching distances from the
// hub.
constexpr float kPointerReach = kGiftWheelRadius - 0.15f;  ///< from the hub to its trigger

/// Sector `i` is under the pointer while the wheel's angle is between 60 i and 60 (i + 1).
Quat TurnOfSector(int i) { return Euler(0, 0, -RVGiftWheel::kSectorDegrees * (static_cast<float>(i) + 0.5f)); }

void AddSectors(Object& disc) {
    // The canvas is as wide as the disc, so 400 units reach from hub to edge.
    Object& labels = AddWorldCanvas(disc, "Prizes", {0, 0, -0.11f}, {800, 800}, 2 * kGiftWheelRadius);
    for (int i = 0; i < GiftWheelData::kSectors; ++i) {
        Object& label = AddWidget(labels, "Prize");
        // Turns the label about the hub, so its children need only a height: sector 2 is turned by
        // -150 degrees, with its picture 192 and its text 300 units out.
        label.SetLocalRotation(TurnOfSector(i));
        AddIcon(label, "Image", {}, Centered({130, 130}, {0, 192}));
        AddLabel(label, "Text", "", Centered({260, 100}, {0, 300}), 88);

        // It spans all but the sector's very edges, so that no frame is long enough to miss it.
        Object& gift = disc.AddChild("Gift", TurnOfSector(i) * kUp * (kPointerReach - 0.08f));
        gift.SetLocalRotation(TurnOfSector(i));
        gift.tag = RVGiftNumber::kTag;
        // At 60 degrees, a sector is as wide as its distance from the hub, so 0.9 of the reach
        // nearly fills it. A wider box would overlap its neighbours.
        gift.Add<BoxCollider>(Vec3{0.9f * kPointerReach, 0.4f, 0.4f}).AsTrigger();
        // The same index picks the sector's turn and its prize, so the order of the prizes in the
        // data is their order on the wheel.
        gift.Add<RVGiftNumber>().number = i;
    }
}

void AddPointer(Object& frame) {
    Object& mount = frame.AddChild("Arrow", kUp * kPointerReach);
    // Seen from behind, its flick goes the way that the pegs push it.
    mount.SetLocalEulerAngles({0, 180, 0});
    // The trigger stays at the mount's origin, 0.08 outside the middle of the gift beneath it and
    // so well within that gift's box. The pointer's model is a separate child, so its flick does
    // not move the trigger.
    Object& tip = mount.AddChild("Collider");
    tip.Add<SphereCollider>(0.03f).AsTrigger();
    auto& arrow = tip.Add<RVGiftWheelArrow>();
    arrow.arrow = AddModel(mount, "Pointer", GiftWheelPointerModel(), {0, 0.62f, 0.34f}, {.glow = 0.4f});
    arrow.arrowTurningValue = 22;
}

/// Two strings of lamps, one between the other.
void AddLamps(Object& frame) {
    for (const int i : {0, 1}) {
        Object& lamps = AddModel(frame, i == 0 ? "WhiteLamps" : "YellowLamps", GiftWheelLampsModel(), Vec3{0},
                                 {.color = i == 0 ? kWhite : kYellow, .glow = 1});
        // A string has nine lamps, 40 degrees apart; 20 degrees puts the second string's lamps
        // halfway between those of the first.
        lamps.SetLocalEulerAngles({0, 0, 20.0f * static_cast<float>(i)});
        lamps.Get<MeshRenderer>()->castsShadow = false;
    }
}

// The clip turns each string by 40 degrees, exactly the gap between two lamps, so the jump back to
// 0 at its end can't be seen. The names in the clip must match those that AddLamps gives.
void AddWheel(Object& station, RVGiftWheel& rules) {
    // It leaves the disc alone, which must show the last prize until the next spin.
    static const SharedController kBeckoning = AnimatorController::Playing(
        Clip::Looping(1.2f).On("WhiteLamps").TurnZ(Ramp(0, 40)).On("YellowLamps").TurnZ(Ramp(0, 40)));
    Object& frame = AddModel(station, "Wheel", GiftWheelRimModel(), kUp * kGiftWheelHubHeight, {.gloss = 0.5f});
    frame.SetLocalEulerAngles({kGiftWheelLean, 0, 0});
    AddLamps(frame);
    rules.wheelAnimator = frame.Add<Animator>(kBeckoning);

    Object& disc =
        AddModel(frame.AddChild("RoundWheel"), "CARK", GiftWheelDiscModel(), Vec3{0}, {.glow = 0.45f});
    // 30 degrees is the middle of sector 0, so the wheel does not start on a border between two
    // prizes.
    disc.SetLocalEulerAngles({0, 0, RVGiftWheel::kSectorDegrees / 2});
    disc.Add<KinematicBody>();
    AddSectors(disc);
    rules.wheel = disc;
    // The pointer hangs on the frame and not on the disc, so it keeps still while the sectors
    // pass.
    AddPointer(frame);
}

/// On the podium: a free spin waits, or how long until one does.
void AddSign(Object& station, RVGiftWheel& rules) {
    Object& canvas = AddWorldCanvas(station, "Canvas", {0, 0.72f, -1.15f}, {400, 130}, 2.8f);
    canvas.SetLocalEulerAngles({32, 0, 0});
    Object& sign = AddWidget(canvas, "SpinUI");
    Object& free = AddCard(sign, "SpinText", Fill(), kGreen, 65);
    free.Add<Pulse>();
    AddLabel(free, "Text", "FREE SPIN", Fill({30, 10}), 68);

    // Takes the same 400 by 130 units as the free-spin card, so the two must take turns to be
    // seen.
    const MeterParts timer = AddBar(sign, "Timer", Centered({400, 130}));
    rules.fillingImage = timer.fill;
    // The clock covers 20 to 116 units from the left, and the time begins at 120 to clear it.
    AddIcon(timer.root, "Icon", "clock", At(kMiddleLeft, {68, 0}, {96, 96}));
    AddLabel(timer.root, "TimeRemain", "", Inset(120, 10, 30, 10), 78);
}

void AddBackdrop(Object& station) {
    Object& backdrop = AddWorldCanvas(station, "GradientBg", {0, kGiftWheelHubHeight, 0.7f}, {1600, 2400}, 16);
    backdrop.SetLocalEulerAngles({kGiftWheelLean, 0, 0});
    // One alpha for the whole group lets the night, glow and sunburst fade in together from
    // nothing.
    backdrop.Add<CanvasGroup>().alpha = 0;
    AddImage(backdrop, "Night", {}, Fill(), Mix(kPurple, kInk, 0.45f));
    AddImage(backdrop, "Glow", "glow", Centered({1500, 1500}), kPink);
    AddSunburst(backdrop, Centered({1500, 1500}), kYellow.WithAlpha(0.5f));
}

void AddShot(Object& station) {
    const Quat view = Euler(kGiftWheelLean, 0, 0);
    // Steps back 13.5 metres along the view from the point to be framed. The view has the wheel's
    // own lean, so the camera faces the disc squarely; change the two together.
    Object& camera = station.AddChild("WheelCamera", Vec3{0.3f, 2.9f, 0} - view * kForward * 13.5f);
    camera.SetLocalRotation(view);
    VirtualCamera& shot = camera.Add<VirtualCamera>();
    shot.priority = 30;
    shot.fieldOfView = 46;
    // The shot has a priority but stays out of use until its object is made active.
    camera.SetActive(false);
}

void AddSpinPanel(Object& station, RVGiftWheel& rules) {
    Object& overlay = MakeScreenCanvas(station.AddChild("ShelfUpgradeOverlayCanvas"), canvas_order::kPanels);
    Object& panel = AddSafeArea(overlay);
    panel.name = "Canvas";
    AddRibbon(panel, "GIFT WHEEL", At(kCenter, {0, 680}, {560, 120})).Owner().Parent()->Add<PopIn>();

    const ButtonParts spin =
        AddButton(panel, "SpinButton", Centered({450, 170}, {-245, -610}), kGreen, "gift", "FREE");
    // The rules get the face's image and the caption, so they can change what the button shows.
    rules.spinButtonImage = spin.face.Get<Image>();
    rules.spinButtonText = spin.caption;
    AddLabel(spin.face, "Timer", "", Inset(140, 0, 24, 0), 68);
    const ButtonParts video = AddVideoButton(panel, "AdButton", Centered({450, 170}, {245, -610}), "SPIN");
    AddLoadingCircle(video);
    const ButtonParts close = AddCloseButton(panel, kCenter, {0, -810});
    close.root.name = "CloseBtn";
    for (const ButtonParts* button : {&spin, &video, &close}) button->root.Add<PopIn>();
    overlay.SetActive(false);
}

}  // namespace

void AddGiftWheel(RestaurantParts& parts) {
    Object& station = parts.scene.Add("GiftWheel", plan::kGiftWheel);
    auto& rules = station.Add<RVGiftWheel>();
    rules.reActivationTimeInMinutes = parts.data.giftWheel.cooldownMinutes;
    // Copied in file order, which the gifts' numbers index.
    rules.prizes = parts.data.giftWheel.prizes;
    rules.money = SpriteNamed("money");
    rules.diamondSprite = SpriteNamed("gem");

    AddModel(station, "Stand", GiftWheelStandModel(), Vec3{0}, {.gloss = 0.4f});
    AddSolid(station, {-0.85f, 0.2f}, {0.85f, 0.2f}, 2.1f);
    AddWheel(station, rules);
    AddSign(station, rules);
    AddBackdrop(station);
    AddShot(station);
    AddSpinPanel(station, rules);
    // Inside the zone, or stepping off it would lead the player through the zone again.
    station.AddChild("PlayerPosition", kPlayerSpot);
    // The zone is centred on the same spot as PlayerPosition; move them together through
    // kPlayerSpot.
    AddFloorZone(station, "Mark", "WheelZone", Tags::RVGiftWheel, kPlayerSpot, {"gift", kPurple});
}

}  // namespace spud
