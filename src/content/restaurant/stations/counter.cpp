/*
 * Builds the serving counter, with its queue, drop-off zone, cash desk and money pile.
 * BuildCounter makes the queue first, because the drop-off and the desk both keep a link to the
 * line. Reception then sits on the line's own object and ties the item holder and the money pile
 * together. Places from the floor plan are in world coordinates and mostly have the counter's
 * place subtracted before use, while the models are built around an origin on the floor or at
 * their own base.
 */
#include "content/restaurant/stations/counter.h"

#include "content/art/model.h"
#include "content/game_data.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/money_pile.h"
#include "content/restaurant/restaurant_parts.h"
#include "idle/customers/line.h"
#include "idle/customers/payment.h"
#include "idle/production/item_placer.h"
#include "idle/production/reception.h"
#include "idle/tags.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kDepth = 1.2f;
// With the line running toward minus Z, customers stand 0, 1.55 and 3.1 from the head.
constexpr float kQueueSpacing = 1.55f;

MeshRef CounterModel() {
    return CachedMesh([](MeshBuilder& m) {
        const float length = plan::kCounterLength;
        m.Add(Box({length - 0.3f, 0.16f, kDepth - 0.2f}), kInk).On({0, 0, 0});
        m.Add(Box({length - 0.2f, 0.84f, kDepth - 0.1f}), kMainPaint)
            .Banded(kAccentPaint, kRight, 0.4f)
            .On({0, 0.14f, 0});
        // One post is modelled, and the two mirrorings make it four.
        m.Add(Cylinder(0.17f, 0.96f, 0, 8), kMainPaint)
            .On({length / 2 - 0.14f, 0, kDepth / 2 - 0.1f})
            .MirroredX()
            .MirroredZ();
        // Placed by its middle, so half of its 0.16 thickness is taken off and the top surface
        // lies exactly at kCounterHeight. The register and the buckets rely on that height.
        m.Add(RoundedBox({length + 0.2f, 0.16f, kDepth + 0.2f}, 0.07f, 2), kWood)
            .At({0, kCounterHeight - 0.08f, 0});

        // The tray for the buckets, and the sauces beside it.
        m.Add(RoundedBox({1.3f, 0.06f, 1}, 0.03f), kMainPaint).At({plan::kCounterDropOff.x, kCounterHeight, 0});
        // Kept in a variable because both sauces use the same shape.
        const Mesh bottle = Lathe({{0.12f, 0}, {0.12f, 0.32f}, {0.05f, 0.4f}, {0, 0.56f}}, 6);
        m.Add(bottle, kRed).At({-0.3f, kCounterHeight, -0.1f});
        m.Add(bottle, kYellow).At({0, kCounterHeight, 0.05f});
    });
}

Line& AddQueue(Object& root) {
    Object& head = root.AddChild("Line", plan::kQueueHead - plan::kCounter);
    // Ahead of the queue's head, on the side away from the waiting customers.
    head.AddChild("LookAtPoint", kForward * 4.0f);
    auto& line = head.Add<ReceptionLine>();
    line.lineAxis = Line::LineAxis::Z;
    line.lineDirection = Line::LineDirection::Minus;
    line.lineDistance = kQueueSpacing;
    return line;
}

}  // namespace

/// Its display faces the customer, and so the camera.
MeshRef RegisterModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({1.1f, 0.26f, 0.9f}, 0.06f), kDarkSteel).On({0, 0, 0});
        m.Add(RoundedBox({0.96f, 0.2f, 0.7f}, 0.06f), kTeal).On({0, 0.24f, 0.04f});
        // One key repeated 4 by 2 gives eight, with columns at -0.3, -0.1, 0.1 and 0.3.
        m.Add(Tile({0.15f, 0.11f}), kCream)
            .At({-0.3f, 0.45f, 0.02f})
            .Repeated(4, {0.2f, 0, 0})
            .Repeated(2, {0, 0, 0.17f});
        m.Add(RoundedBox({0.8f, 0.44f, 0.12f}, 0.04f), kInk).Turned({25, 0, 0}).At({0, 0.52f, -0.34f});
        // Has the same tilt as the housing and lies 0.07 further toward the customer, so it is not
        // buried in it.
        m.Add(Quad({0.64f, 0.28f}), kLime).Turned({25, 0, 0}).At({0, 0.55f, -0.41f});
    });
}

// Makes the place where one kind of item is handed in for `line`. The zone and the worker's spot
// share `plan.zone`, while items pile up at `plan.tray`. Both are relative to the station, so
// callers must subtract its place from world coordinates first.
ReceptionItemHolder& AddDropOff(const Station& station, Line& line, const DropOffPlan& plan) {
    const FloorZone zone = AddFloorZone(station.root, "DropOff", plan.name, Tags::ReceptionItemPlacer,
                                        plan.zone, {plan.icon, kBlue});
    station.PopsIn(zone.canvas);
    station.root.AddChild("AddItem", plan.zone).AddChild("ItemPosition");  // where the kitchen worker stands
    auto& holder = zone.canvas.Add<ReceptionItemHolder>();
    holder.line = line;
    holder.itemTags = {std::string(plan.itemTag)};
    // The counter's tray is 0.06 thick and centred on `plan.tray`, so 0.03 up is its surface.
    holder.itemPoint = station.root.AddChild("ItemPoint", plan.tray + kUp * 0.03f);
    holder.zeroFoodSign = AddEmptySign(station.root, plan.tray - Vec3{0, 0.4f, 0.5f}, plan.icon);
    return holder;
}

// Turns a floor zone into the place where payments are taken for `line`. `ringTime` is the time in
// seconds that the ring takes to fill.
void AddCashDesk(const Station& station, Line& line, Vec3 spot, float ringTime) {
    const FloorZone zone = AddFloorZone(station.root, "Canvas", "FilledCanvas", Tags::PayDesk, spot,
                                        {"register", kDarkGreen, true});
    station.PopsIn(zone.canvas);
    // It is switched off under the player at each sale, and would never be told to stop glowing.
    zone.trigger.layer = 0;
    // Starts switched off; Payment receives this collider as `uiCollider` below.
    zone.collider.SetEnabled(false);
    auto& desk = zone.trigger.Add<Payment>();
    desk.line = line;
    desk.uiCollider = zone.collider;
    desk.fillingImage = zone.ring;
    desk.fillingTimeInSeconds = ringTime;
    // The head of the queue, where the customer being served stands.
    desk.lookPosition = line.Owner();
}

void BuildCounter(const Station& station, const RestaurantParts& parts) {
    Object& root = station.root;
    root.name = "Counter";
    station.AddPiece("Model", CounterModel(), Vec3{0}, {.color = kRed, .accent = kCream, .gloss = 0.4f});
    station.AddPiece("Register", RegisterModel(), {plan::kCashDesk.x, kCounterHeight, 0}, {.gloss = 0.5f});
    AddFootprint(root, {plan::kCounterLength, kDepth});

    Line& line = AddQueue(root);
    // Added to the line's object and not to the counter's root, so the two components share an
    // owner.
    auto& reception = line.Owner().Add<Reception>();
    reception.itemHolder = AddDropOff(station, line,
                                      {.name = "CounterDropOff",
                                       .itemTag = Tags::ChickenBucket,
                                       .icon = "fries",
                                       .zone = plan::kCounterDropOff - plan::kCounter,
                                       .tray = {plan::kCounterDropOff.x, kCounterHeight, 0}});
    reception.moneyArea = AddMoneyPile(root, "CounterMoney", plan::kCounterMoney - plan::kCounter, "Counter");
    AddCashDesk(station, line, plan::kCashDesk - plan::kCounter, parts.data.service.counterRingTime);
    // Gets the same holder as the reception, so both watch one pile of items.
    root.Add<ReceptionStartAcceptCustomer>().itemHolder = reception.itemHolder;
}

}  // namespace spud
