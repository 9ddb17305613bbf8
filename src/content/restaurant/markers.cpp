/*
 * Builds the marks on the floor and the signs in the air from world canvases. The floor marks
 * start from a canvas laid on its back, the signs from one that follows the camera, and the empty
 * sign is an icon sign altered afterwards by looking up its children by name. The price and lock
 * markers also store the widgets they make in the pad or gate they are given.
 */
#include "content/restaurant/markers.h"

#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/meters.h"
#include "content/ui/pictures.h"
#include "idle/building/payment_pad.h"
#include "idle/building/star_manager.h"
#include "idle/tags.h"
#include "platform/physics/collider.h"
#include "shell/ui_look_camera.h"

namespace spud {
namespace {

using namespace palette;

// Turns metres into canvas pixels: the 2.5 m pad is 320 pixels wide, so offsets on its face run
// from -160 to 160.
constexpr float kPixelsPerMetre = 128;
constexpr float kAboveFloor = 0.05f;  ///< clear of rugs and puddles
constexpr float kPadWidth = 2.5f;
/// A trigger is this much narrower than its mark, because the player's body reaches it before the feet do.
constexpr float kTriggerInset = 0.7f;
constexpr float kTriggerHeight = 2;

}  // namespace

Object& AddFloorCanvas(Object& parent, std::string name, Vec3 position, float width) {
    Object& canvas = AddWorldCanvas(parent, std::move(name), position + kUp * kAboveFloor,
                                    Vec2{width * kPixelsPerMetre}, width);
    canvas.SetLocalEulerAngles({90, 0, 0});
    return canvas;
}

FloorZone AddFloorZone(Object& station, std::string canvasName, std::string triggerName, std::string_view tag,
                       Vec3 position, const ZoneLook& look) {
    Object& canvas = AddFloorCanvas(station, std::move(canvasName), position, look.width);
    Object& trigger = AddWidget(canvas, std::move(triggerName));
    trigger.tag = tag;
    trigger.layer = kHighlightLayer;
    // The canvas lies on its back, so up is its -z.
    const Vec3 size = Vec3{Vec2{look.width - kTriggerInset}, kTriggerHeight} * kPixelsPerMetre;
    // In canvas pixels: a 2.1 m zone gets 1.4 * 128 = 179.2 to a side and 256 of height. Centred
    // at z = -128, it reaches from the canvas up to 2 m.
    BoxCollider& collider = trigger.Add<BoxCollider>(size, Vec3{0, 0, -size.z / 2}).AsTrigger();

    const Vec2 pixels{look.width * kPixelsPerMetre};
    AddImage(trigger, "Background", "floor_plate", Fill(), look.color.WithAlpha(200 / 255.0f));
    // Stays empty when the look has no ring, and is returned like that, so a caller has to check
    // it before use.
    Ref<Image> ring;
    if (look.hasRing) {
        ring = AddRing(trigger, "Ring", Centered(pixels * 0.84f), kGreen, look.icon).fill;
    } else {
        AddIcon(trigger, "Icon", look.icon, Centered(pixels * 0.62f));
    }
    AddImage(trigger, "Frame", "floor_frame");
    return {canvas, trigger, collider, ring};
}

void AddPriceMarker(Object& trigger, PaymentPad& pad, std::string_view icon) {
    const float reach = kPadWidth - kTriggerInset;
    // This collider is on the trigger and not on the flat canvas, so it is in metres with y up:
    // 1.8 square, 2 high, and raised by 1 so that it starts at the floor.
    trigger.Add<BoxCollider>(Vec3{reach, kTriggerHeight, reach}, kUp * (kTriggerHeight / 2)).AsTrigger();

    Object& face = AddFloorCanvas(trigger, "Face", Vec3{0}, kPadWidth);
    pad.buyCanvas = trigger.Add<BuyCanvasComponents>();
    pad.buyCanvas->backgroundImage = AddImage(face, "Background", "floor_plate", Fill(), kInk.WithAlpha(0.72f));
    pad.image = AddImage(face, "Fill", "floor_plate", Fill(), kGreen);
    pad.image->fillMethod = FillMethod::Radial;
    // At 0 none of the green plate shows and the dark background is bare; a larger amount uncovers
    // a wider sector.
    pad.image->SetFillAmount(0);
    AddImage(face, "Frame", "floor_frame");
    AddIcon(face, "Icon", icon, Centered({160, 160}, {0, 52})).Owner().Add<Pulse>(0.06f, 1.4f);
    // At the near edge, where the player does not cover it.
    AddIcon(face, "Bill", "money", Centered({80, 80}, {-92, -84}));
    pad.text = AddLabel(face, "Price", "", Centered({180, 110}, {42, -84}), 96);
}

void AddLockMarker(Object& pad, BuyNewThingStarValue& gate, std::string_view icon) {
    Object& face = AddFloorCanvas(pad, "Locked", Vec3{0}, kPadWidth);
    // One reference to the whole face lets plate, icon, lock and star be shown or hidden together.
    gate.starUI = face;
    AddImage(face, "Background", "floor_plate", Fill(), kDarkSteel.WithAlpha(0.85f));
    AddImage(face, "Frame", "floor_frame", Fill(), kStone);
    AddIcon(face, "Icon", icon, Centered({150, 150}, {0, 56})).color = kWhite.WithAlpha(0.6f);
    AddIcon(face, "Lock", "lock", Centered({110, 110}, {-72, -70}));
    Object& star = AddIcon(face, "Star", "star", Centered({160, 160}, {56, -62})).Owner();
    gate.needStarUI = AddLabel(star, "Need", "", Centered({110, 110}, {0, -6}), 88);
}

Object& AddFloatingCanvas(Object& parent, std::string name, Vec3 position, Vec2 size) {
    Object& canvas = AddWorldCanvas(parent, std::move(name), position, size, size.x / kPixelsPerMetre,
                                    CanvasSpace::OverWorld);
    canvas.Add<UILookCamera>();
    return canvas;
}

Object& AddIconSign(Object& parent, std::string name, Vec3 position, std::string_view icon) {
    const Vec2 size{150, 164};
    Object& sign = AddFloatingCanvas(parent, std::move(name), position, size);
    // Raised by half its height, 82 pixels, so that its lower edge and not its middle is at
    // `position`.
    Object& bubble = AddBubble(sign, "Bubble", Centered(size, {0, size.y / 2}));
    bubble.Add<PopIn>();
    AddIcon(*bubble.Find("Content"), "Icon", icon);
    return sign;
}

Object& AddEmptySign(Object& parent, Vec3 position, std::string_view icon) {
    Object& sign = AddIconSign(parent, "EmptySign", position, icon);
    // The names in this path have to match those that AddIconSign and AddBubble give their
    // objects, as the result is used unchecked.
    sign.Find("Bubble/Content/Icon")->Get<Image>()->color = kWhite.WithAlpha(0.55f);
    AddBadge(*sign.Find("Bubble"), "Badge");
    return sign;
}

Object& AddFullSign(Object& parent, Vec3 position) {
    const Vec2 size{200, 92};
    Object& sign = AddFloatingCanvas(parent, "FullSign", position, size);
    Object& card = AddCard(sign, "Card", Centered(size), kRed, size.y / 2);
    card.Add<PopIn>();
    AddLabel(card, "Text", "FULL", Fill({16, 8}), 58);
    return sign;
}

}  // namespace spud
