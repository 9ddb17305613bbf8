/*
 * Furnishes the lounge and lays out the loose gems, joining models, colliders and trigger zones to
 * the game components that act on them. Prices come from the lounge data and places from the floor
 * plan. The speed pad and the play corner share one kind of floor marker. FurnishLounge needs the
 * panels and the player to be there already, as the upgrade panel reads the player's upgrade
 * steps; AddLooseGems needs the gem pool.
 */
#include "content/restaurant/lounge/lounge.h"

#include "content/art/effects.h"
#include "content/art/people.h"
#include "content/game_data.h"
#include "content/restaurant/building/masonry.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/lounge/lounge_models.h"
#include "content/restaurant/lounge/upgrade_panel.h"
#include "content/restaurant/markers.h"
#include "content/ui/flourishes.h"
#include "content/ui/pictures.h"
#include "idle/building/pickups.h"
#include "idle/building/whole_price_pads.h"
#include "idle/player/stack_object.h"
#include "idle/production/ball_shelf.h"
#include "idle/tags.h"
#include "platform/animation/animator.h"
#include "platform/animation/spin.h"
#include "platform/physics/collider.h"
#include "platform/render/portraits.h"
#include "platform/render/sprite_atlas.h"
#include "shell/game_components.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kChildScale = 0.55f;

// The collider sits on a child one unit up and is 2 high, so it runs from the floor to 2 whatever
// the model's height. The footprint is x and z.
Object& AddFurniture(Object& parent, std::string name, MeshRef mesh, Vec3 position, Vec2 footprint) {
    Object& piece = AddModel(parent, std::move(name), std::move(mesh), position);
    piece.AddChild("Solid", kUp).Add<BoxCollider>(OnFloor(footprint, 2));
    return piece;
}

Object& AddFacingCamera(Object& parent, std::string name, const PersonLook& look, Vec3 position) {
    Object& person = AddPerson(parent, std::move(name), look).root;
    person.SetLocalPosition(position);
    person.SetLocalEulerAngles({0, 180, 0});
    return person;
}

// The desk's front is at z = -0.5: the zone lies before it, and the coach stands on the other
// side. CustomerLooks must have at least four entries for the index used here.
void AddUpgradeDesk(Object& lounge) {
    Object& desk = lounge.AddChild("UpgradeDesk", plan::kUpgradeDesk);
    AddFlat(desk, "Rug", LoungeRugModel(), {0, 0, -0.7f});
    AddFurniture(desk, "Desk", UpgradeDeskModel(), Vec3{0}, {2.9f, 1});
    AddFacingCamera(desk, "Coach", CustomerLooks()[3], {0, 0, 0.95f});
    AddSolid(desk, {0, 0.9f}, {0, 0.9f}, 0.8f);
    Object& arrow = AddModel(desk, "Arrow", UpgradeArrowModel(), {1.1f, 2.7f, 0}, {.glow = 0.35f});
    arrow.Add<Spin>(Vec3{0, 90, 0});
    arrow.Add<Bob>(Vec3{0, 0.12f, 0});
    AddFloorZone(desk, "Mark", "UpgradeZone", Tags::Upgrade, {0, 0, -1.8f}, {"upgrade", kPurple});
}

/// Gives a pad its trigger and the "Canvas" that WholePricePad describes.
Object& AddWholePriceMarker(Object& pad, Sprite picture, Color plate) {
    constexpr float kWidth = 2.4f;
    // 1.7 wide against 2.4 for the drawn plate, so the trigger's edge lies 0.35 inside the visible
    // one.
    pad.Add<BoxCollider>(Vec3{kWidth - 0.7f, 2, kWidth - 0.7f}, kUp).AsTrigger();
    Object& canvas = AddFloorCanvas(pad, "Canvas", Vec3{0}, kWidth);
    AddImage(canvas, "ImageBg", "floor_plate", Fill(), plate);
    Image& ring = AddImage(canvas, "Image", "floor_plate", Fill(), kGreen);
    ring.fillMethod = FillMethod::Radial;
    ring.SetFillAmount(0);
    AddImage(canvas, "Frame", "floor_frame");
    AddIcon(canvas, "Icon", {}, Centered({170, 170}, {0, 46})).sprite = picture;
    AddLabel(canvas, "TextMP", "", Centered({250, 110}, {0, -84}), 96);

    // On the near side, where the player does not cover it.
    Object& sign = AddCard(canvas, "NotEnough", At(kBottomCenter, {0, -60}, {440, 120}), kRed, 60);
    sign.Add<PopIn>();
    AddLabel(sign, "Text", "NOT ENOUGH", Fill({28, 8}), 64);
    sign.SetActive(false);
    return canvas;
}

void AddSpeedPad(Object& lounge, int price) {
    // The treadmill's box is 1.8 deep and centred 2.2 from the pad, so it begins at 1.3, just past
    // the plate's edge at 1.2.
    AddFurniture(lounge, "Treadmill", TreadmillModel(), plan::kSpeedPad + Vec3{0, 0, 2.2f}, {1.4f, 1.8f});
    Object& pad = lounge.AddChild("SpeedPad", plan::kSpeedPad);
    pad.tag = Tags::UpgradeSpeed;
    pad.Add<UpgradeArea>().needMoneyCount = static_cast<float>(price);
    AddWholePriceMarker(pad, SpriteNamed("speed"), kBlue.WithAlpha(UpgradeArea::kRestingAlpha));
}

/// Down the slide into the balls, under them, and out of the tower again.
SharedController SlidingController() {
    // Built once and shared by later calls. The jump back to the start, between the keys 0.85 and
    // 0.86, falls where the scale is 0.01 (0.8 to 0.88), so the child is too small for it to be
    // seen.
    static const SharedController controller = AnimatorController::Playing(
        Clip::Looping(3.2f)
            .MoveX({{0, 0}, {0.25f, -0.5f}, {0.5f, -2.6f, Ease::InQuad}, {0.85f, -2.6f}, {0.86f, 0}})
            .MoveY({{0, 0}, {0.27f, 0}, {0.5f, -1.3f, Ease::InQuad}, {0.85f, -1.5f}, {0.86f, 0}})
            .Scale({{0, 1}, {0.7f, 1}, {0.8f, 0.01f}, {0.88f, 0.01f}}));
    return controller;
}

// Each child hangs under a holder that moves, which keeps its own scale of 0.55 apart from the
// motion: the slide's clip scales the holder, and the two multiply.
void AddChildrenAtPlay(Object& area) {
    Object& hopper = area.AddChild("Hopper", {-1.4f, 0.1f, -0.7f});
    hopper.Add<Hop>(0.45f, 0.7f);
    AddFacingCamera(hopper, "Child", CustomerLooks()[2], Vec3{0}).SetLocalScale(kChildScale);

    // On the tower's deck, which lounge_models.cpp puts at height 1.5 around x = 1.6, z = 0.3.
    // Sliding by -2.6 brings the child to x = -1.1, inside the pit. If the tower moves, these
    // numbers must follow.
    Object& slider = area.AddChild("Slider", {1.5f, 1.5f, 0.3f});
    slider.Add<Animator>(SlidingController());
    const PersonParts child = AddPerson(slider, "Child", CustomerLooks()[0]);
    child.root.SetLocalScale(kChildScale);
    child.root.SetLocalEulerAngles({0, -110, 0});
    child.animator.SetTrigger("Sit");
}

void AddPlayCorner(Object& lounge, int price) {
    Object& pad = lounge.AddChild("PlayCorner", plan::kPlayCornerPad);
    auto& purchase = pad.Add<BuyNewArea>();
    purchase.needMoneyCount = static_cast<float>(price);
    pad.Add<StandingSpot>().onStood.Subscribe(purchase, &BuyNewArea::UnlockNewArea);

    // The models hang from the pad but belong at the play corner, so they are placed by the
    // difference of the two.
    const Vec3 offset = plan::kPlayCorner - plan::kPlayCornerPad;
    // Solid from the start, so that nothing can appear round the player.
    lounge.AddChild("Solid", plan::kPlayCorner + kUp).Add<BoxCollider>(Vec3{4.6f, 2, 3.3f});
    Object& area = AddModel(pad, "NewArea", PlayCornerModel(), offset);
    AddFlat(area, "MatAndBalls", PlayMatAndBallsModel()).Get<MeshRenderer>()->material.gloss = 0.4f;
    // Taken before the children are added, so the picture on the pad shows the corner without
    // them.
    const Sprite portrait = PortraitOf("PlayCorner", PartsOf(area), {.viewAngles = {25, 15, 0}});
    AddChildrenAtPlay(area);
    area.Add<PopIn>();
    ParticleSettings confetti = effects::Confetti();
    // Lets the burst wait with the hidden area and start when that is switched on.
    confetti.playWhenEnabled = true;
    AddEffect(area, "Confetti", std::move(confetti), kUp);
    area.SetActive(false);

    // Under the canvas, so that it goes when that does.
    AddModel(pad, "Site", PlaySiteModel(), offset)
        .SetParent(AddWholePriceMarker(pad, portrait, kInk.WithAlpha(0.72f)));
}

// The dispenser's template for a ball; those on the shelf are plain models without these
// components. The stack height is the diameter, so that stacked balls touch.
void BuildBall(Object& root) {
    root.name = root.tag = Tags::Ball;
    root.Add<MeshRenderer>(BeachBallModel());
    root.Add<StackObject>().specificStackHeight = kBallDiameter;
    root.Add<Ball>();
}

void AddBallShelf(Object& lounge) {
    Object& shelf = AddFurniture(lounge, "BallShelf", BallShelfModel(), plan::kShelf, {2.7f, 1.3f});
    Object& zone =
        AddFloorZone(shelf, "Mark", "ShelfZone", Tags::RafBallArea, {0, 0, -1.85f}, {"ball", kTeal}).trigger;
    auto& dispenser = zone.Add<BallDistributorManager>();
    dispenser.ballTemplate = BuildBall;
    // The list is filled in slot order, lower row first. With seven toy colours for eight balls,
    // the last is red like the first.
    for (int i = 0; i < kShelfBallCount; ++i) {
        Object& ball = AddModel(shelf, "ShelfBall", BeachBallModel(), BallShelfSlot(i),
                                {.color = ToyColor(i), .gloss = 0.6f});
        ball.Add<PopIn>();
        dispenser.rafBalls.emplace_back(ball);
    }
}

}  // namespace

void FurnishLounge(RestaurantParts& parts) {
    Object& lounge = parts.scene.Add("LoungeFurniture");
    AddUpgradeDesk(lounge);
    AddUpgradePanel(parts);
    AddSpeedPad(lounge, parts.data.lounge.speedPad);
    AddPlayCorner(lounge, parts.data.lounge.playCorner);
    AddBallShelf(lounge);
}

void AddLooseGems(RestaurantParts& parts) {
    Object& gems = parts.scene.Add("LooseGems");
    for (const Vec3 spot : plan::kLooseGems) {
        // A gem jumps off as it appears, any way, so each lies in the open with room all round.
        Object& gem = gems.AddChild("Gem", spot);
        parts.registry.diamondPool->poolObject(gem);
        gem.SetLocalScale(1.25f);
        gem.SetLocalEulerAngles({35, 0, 0});  // or the camera would see only its flat top
    }
}

}  // namespace spud
