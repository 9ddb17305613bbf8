/*
 * Sets up what customers on foot need. AddGuestServices puts the shared managers on one object and
 * hands them, with the pictures and the payment figures, to the registry, the restaurant and the
 * wallet, so parts.wallet must be set beforehand. AddWalkIns prepares an inactive spawner with one
 * building function per look; each of these runs BuildGuest, which assembles the guest and
 * finishes with AddCustomerBubble.
 */
#include "content/restaurant/walk_ins.h"

#include "content/art/people.h"
#include "content/game_data.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/ui/flourishes.h"
#include "content/ui/meters.h"
#include "content/ui/pictures.h"
#include "economy/pack_money_manager.h"
#include "idle/customers/ai_movement.h"
#include "idle/customers/customer_companions.h"
#include "idle/customers/customer_spawner.h"
#include "idle/customers/food_transformation.h"
#include "idle/customers/line.h"
#include "idle/customers/table.h"
#include "idle/production/restaurant_components.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_atlas.h"
#include "shell/game_components.h"

namespace spud {

void AddCustomerBubble(Object& customer, float height) {
    const Vec2 size{200, 200};
    Object& canvas = AddFloatingCanvas(customer, "Bubble", kUp * height, size);
    // Off to one side, and leaning towards the speaker, so that the cash desk behind stays in view.
    Object& body = AddWidget(canvas, "Body", Centered(size, {150, 30}));
    Object& background = AddImage(body, "Background", "bubble", Centered({200, 218}, {-6, -8})).Owner();
    // The quarter turn swaps the sides of the picture: placed as 200 by 218, it covers 218 across
    // and 200 down.
    background.SetLocalEulerAngles({0, 0, -90});

    CustomerUI& ui = customer.Add<CustomerUI>();
    ui.bubble = canvas;
    ui.bubbleImage = background;
    ui.orderImage = AddIcon(body, "Order", "fries", Centered({112, 112}, {-22, -2}));
    ui.orderCount = AddLabel(body, "Count", "", Centered({70, 100}, {56, -24}), 84);

    Object& noTable = AddIcon(body, "NoTable", "table", Centered({134, 134}, {10, -6})).Owner();
    // The mark is a child of the table icon, so switching that one object shows or hides both.
    AddIcon(noTable, "Mark", "exclamation", At(kTopRight, {0, 4}, {72, 72}));
    ui.imageInsideBubble = noTable;

    const MeterParts ring = AddRing(body, "Payment", Centered({170, 170}), palette::kGreen, "money");
    ui.paymentCanvas = ring.root;
    ui.paymentFillImage = ring.fill;
    // Hides the whole bubble, ring and icons included, until the canvas is switched on.
    canvas.SetActive(false);
}

void BuildGuest(Object& root, const PersonLook& look, float speed) {
    root.name = "Customer";
    NavAgent& agent = root.Add<NavAgent>();
    agent.speed = speed;
    agent.radius = 0.42f;
    root.Add<CustomerMovement>();
    root.Add<CustomerAnimation>().animator = AddPerson(root, "Model", look).animator;

    CustomerStack& stack = root.Add<CustomerStack>();
    stack.stackPoint = root.AddChild("StackPoint", {0, 1.05f, 0.85f});
    // The radius comes from the stack itself, so the CustomerStack has to be added before its
    // collider.
    stack.doorPhysicCollider =
        root.AddChild("DoorCollider").Add<CapsuleCollider>(stack.minDoorColliderRadius, 2.0f, kUp).AsTrigger();
    AddCustomerBubble(root, 1.9f);
}

void AddGuestServices(RestaurantParts& parts) {
    Object& root = parts.scene.Add("GuestServices");
    parts.registry.lineManager = root.Add<LineManager>();
    PotatoRestaurantComponents& restaurant = parts.restaurant;
    restaurant.tableManager = root.Add<TableManager>();
    restaurant.foodTransformation = root.Add<FoodTransformation>();
    restaurant.tableImage = SpriteNamed("table");
    restaurant.bucketImage = SpriteNamed("fries");
    restaurant.packageImage = SpriteNamed("package");
    // The count is narrowed to eight bits, so the number of bills must stay within 255 or it would
    // wrap round.
    restaurant.customerMoneyCount = static_cast<uint8_t>(parts.data.service.bills);
    parts.wallet->moneyObjectValue = static_cast<float>(parts.data.service.billValue);
}

void AddWalkIns(RestaurantParts& parts) {
    const ServiceTuning::WalkIns& tuning = parts.data.service.walkIns;
    Object& root = parts.scene.Add("WalkIns");
    auto& spawner = root.Add<CustomerSpawnerForLine>();
    // The functions keep references to the look and the tuning and run later, so the list behind
    // CustomerLooks() and parts.data must both outlive the spawner.
    for (const PersonLook& look : CustomerLooks())
        spawner.customers.emplace_back(
            [&look, &tuning](Object& guest) { BuildGuest(guest, look, tuning.speed); });
    spawner.spawnCountInStart = tuning.firstBatch;

    // Each entry adds one point to both lists, so equal indices belong to the same entry, with the
    // two points 1.2 apart.
    for (const Vec3 entry : plan::kCustomerEntries) {
        // Those who come and those who go keep to their own side of the pavement.
        spawner.spawnPoint.emplace_back(root.AddChild("SpawnPoint", entry - kForward * 0.6f));
        spawner.leavePoint.emplace_back(root.AddChild("LeavePoint", entry + kForward * 0.6f));
    }
    spawner.shopPoint = root.AddChild("ShopPoint", plan::kDoor + kForward);
    spawner.spawnPointForStart = root.AddChild("StartPoint", plan::kDoor + Vec3{1, 0, -1.5f});
    root.SetActive(false);
    parts.registry.customerSpawnerForLine = spawner;
}

}  // namespace spud
