/*
 * Sets up the special guests: their spot and carpet, the spawner with its timings, and a recipe
 * for each look. AddVips only hands the recipes over, and BuildVip does the work when one is run
 * on an object. It dresses the object as a guest and adds glitter, a sign, a floor ring and a
 * dialog with the guest's portrait. The ring's filling and the dialog sit on the same trigger
 * object. All numbers come from the visitors' tuning, which the recipes refer to and do not copy.
 */
#include "content/restaurant/vips.h"

#include <fmt/core.h>

#include "content/art/effects.h"
#include "content/art/people.h"
#include "content/game_data.h"
#include "content/restaurant/building/masonry.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/restaurant/walk_ins.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/panels.h"
#include "idle/customers/vip_customer.h"
#include "idle/customers/vip_dialog.h"
#include "idle/customers/vip_spawner.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"
#include "platform/render/portraits.h"

namespace spud {
namespace {

using namespace palette;

/// Metres that a VIP's origin lies below its feet. The rules seat that origin this much lower than a walk-in's.
constexpr float kOriginDepth = 0.55f;
/// From the VIP's feet to the middle of its ring, behind it: a VIP comes in at the door and stands facing the
/// counter, so the ring lies on the carpet, far enough south that the player does not hide the VIP.
const Vec3 kRingOffset{0, 0, -2.8f};

MeshRef CarpetModel() {
    return CachedMesh([](MeshBuilder& m) {
        // The model's origin is the VIP's spot. The gold tile reaches from z = -4.0 to 1.1, so it
        // lies under both the guest and the ring at -2.8. The layers are 7 mm apart, and the star
        // on top marks where the guest stands.
        const Vec3 middle = kRingOffset / 2.0f - kForward * 0.05f;
        m.Add(Tile({2.2f, 5.1f}), kGold).At(middle + kUp * 0.015f);
        m.Add(Tile({1.96f, 4.86f}), kDarkRed).At(middle + kUp * 0.022f);
        m.Add(Tile({1.7f, 4.6f}), kRed).At(middle + kUp * 0.029f);
        m.Add(Extrusion(StarOutline(5, 0.6f, 0.28f), 0.01f), kGold).Turned({90, 0, 0}).At({0, 0.034f, 0});
    });
}

void AddSparkle(Object& vip) {
    ParticleSettings glitter = effects::Sparkle();
    glitter.burst = 0;
    glitter.rate = 12;
    glitter.loop = glitter.playWhenEnabled = true;
    glitter.box = {2, 1.8f, 1.4f};
    glitter.speed = {0.3f, 0.9f};
    glitter.size = {0.55f, 0.9f};
    AddEffect(vip, "Sparkle", glitter, kUp * 1.4f);
}

void AddVipSign(Object& floorCanvas) {
    const Vec2 size{230, 100};
    // Hangs on the floor canvas, so it is shown and hidden together with the ring.
    Object& sign = AddFloatingCanvas(floorCanvas, "Sign", {0, 3.9f, 0}, size);
    Object& card = AddCard(sign, "Card", Centered(size), kPurple, 40);
    card.Add<PopIn>();
    AddLabel(card, "Text", "VIP", Centered({200, 80}), 72, kYellow);
}

void AddOffer(Object& window, Sprite portrait, int bills) {
    Object& stage = AddCard(window, "Stage", Centered({720, 420}, {0, 190}), kPurple);
    AddSunburst(stage, Centered({400, 400}), kYellow);
    AddImage(stage, "Portrait", {}, Centered({400, 400})).sprite = portrait;
    // Runs once for each side: the stars stand at x = -260 and 260 and sway in opposite
    // directions.
    for (const float side : {-1.0f, 1.0f})
        AddIcon(stage, "Star", "star", Centered({110, 110}, {260 * side, 0})).Owner().Add<Sway>(10.0f * side);

    AddText(window, "Promise", "Serve me first, and I pay twice!", Centered({760, 70}, {0, -70}), 44);
    AddIcon(window, "Bills", "money", Centered({120, 120}, {-110, -170}));
    // Shows the doubled pay of the promise above: with 5 bills it reads x10. The tuning itself
    // holds the single amount.
    AddLabel(window, "Reward", fmt::format("x{}", 2 * bills), Centered({240, 120}, {70, -170}), 96, kGreen);
}

/// One button with two looks, of which the dialog shows one.
void AddAcceptButton(Object& window, VipPigRestaurantUI& dialog) {
    const Vec2 size{520, 160};
    Object& root = AddWidget(window, "AcceptVipButton", Centered(size, {0, -405}));
    dialog.button = root.Add<Button>();
    Object& looks = AddWidget(root, "Looks");
    // The two looks are buttons themselves, so without this they would catch the touch. As it is,
    // the touch reaches the root's button, and `face` names what stands for it on screen.
    looks.Add<CanvasGroup>().takesTouches = false;
    dialog.button->face = looks;
    dialog.freeObject = AddButton(looks, "Free", Centered(size), kGreen, "crown", "FREE").root;
    dialog.adObject = AddVideoButton(looks, "Video", Centered(size), "ACCEPT").root;
    // Belongs to the window and not to the looks, just right of the button, so it does not depend
    // on which look is shown.
    dialog.loadingCircle = AddIcon(window, "Loading", "loading", Centered({96, 96}, {330, -405})).Owner();
    Whirl(*dialog.loadingCircle, 240);
}

void AddDialog(VIPCustomerManagerForRestaurant& vip, VipPigRestaurantUI& dialog, Sprite portrait, int bills) {
    // The canvas is a child of the guest, so each VIP brings its own panel and takes it along when
    // it is removed.
    vip.screenCanvas = MakeScreenCanvas(vip.Owner().AddChild("ScreenCanvas"), canvas_order::kPanels);
    const PanelParts panel = AddPanel(*vip.screenCanvas, "VipPanel", "VIP GUEST", {860, 1110});
    AddOffer(panel.window, portrait, bills);
    AddAcceptButton(panel.window, dialog);
    dialog.vipCustomer = vip;
    dialog.closeButton = panel.close;
    dialog.ui = panel.root;
    // The panel is built complete and then hidden, so the dialog has only to switch it on.
    panel.root.SetActive(false);
}

void BuildVip(Object& root, int look, const VisitorsTuning::Vip& tuning) {
    BuildGuest(root, VipLooks()[look], tuning.speed);
    root.name = "Vip";
    AddSparkle(root);
    // Lifts model and glitter so that the feet are on the floor while the origin lies 0.55 below.
    // This must come after they are added and before the floor canvas, which has the lift in its
    // own position and would otherwise get it twice.
    for (Object* child : root.Children()) child->SetLocalPosition(child->LocalPosition() + kUp * kOriginDepth);

    auto& vip = root.Add<VIPCustomerManagerForChickenRestaurant>();
    vip.floorCanvas = root.AddChild("FloorCanvas", kUp * kOriginDepth);
    vip.floorCanvas->SetActive(false);
    AddVipSign(*vip.floorCanvas);
    const FloorZone zone = AddFloorZone(*vip.floorCanvas, "Canvas", "VipRing", Tags::VipAcception, kRingOffset,
                                        {"crown", kPurple, true});
    auto& ring = zone.trigger.Add<VIPCustomerFillingCanvas>();
    ring.fillingImage = zone.ring;
    ring.fillingTimeInSeconds = tuning.ringTime;

    const Sprite portrait =
        PortraitOf(fmt::format("Vip{}", look), PartsOf(*root.Find("Model")), {.viewAngles = {8, 195, 0}});
    AddDialog(vip, zone.trigger.Add<VipPigRestaurantUI>(), portrait, tuning.bills);
}

}  // namespace

void AddVips(RestaurantParts& parts) {
    const VisitorsTuning::Vip& tuning = parts.data.visitors.vip;
    Object& root = parts.scene.Add("Vips");
    auto& spawner = root.Add<VIPCustomerSpawner>();
    // `look` is captured by value because the loop changes it. `tuning` is captured by reference,
    // so the data in `parts` must live as long as the spawner.
    for (int look = 0; look < static_cast<int>(VipLooks().size()); ++look)
        spawner.customers.emplace_back([look, &tuning](Object& vip) { BuildVip(vip, look, tuning); });
    spawner.minimumFoodCountToTake = tuning.fewestBuckets;
    spawner.maximumFoodCountToTake = tuning.mostBuckets;
    spawner.waitingTimeInSeconds = tuning.patience;
    spawner.minimumRespawnTimeInSeconds = tuning.shortestDelay;
    spawner.maximumRespawnTimeInSeconds = tuning.longestDelay;

    AddFlat(root, "Carpet", CarpetModel(), plan::kVipSpot);
    spawner.vipLinePoint = root.AddChild("Spot", plan::kVipSpot);
    for (const Vec3 entry : plan::kCustomerEntries)
        spawner.vipSpawnPoints.emplace_back(root.AddChild("Entry", entry - kUp * kOriginDepth));
    spawner.vipLeavePoints = spawner.vipSpawnPoints;
    // Switches off spawner and carpet together, so no VIP comes until the root is made active.
    root.SetActive(false);
    parts.registry.vipCustomerSpawner = spawner;
    // The count is stored in one byte, so the tuning must stay within 0 to 255.
    parts.restaurant.vipCustomerMoneyCount = static_cast<uint8_t>(tuning.bills);
}

}  // namespace spud
