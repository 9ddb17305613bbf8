/*
 * Builds the packaging table, where work runs from left to right: buckets arrive at the input
 * column, go into the box in the middle, and leave as packages at the output column. One
 * ChickenBucketPackagingMachine holds the points, the box's animator and the signs, and three
 * floor zones in front let the player bring, pack and collect. AddBox has to run before AddZones,
 * because the packing ring looks at the box point that AddBox creates.
 */
#include "content/art/model.h"
#include "content/game_data.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/restaurant/stations/stations.h"
#include "idle/building/buyables.h"
#include "idle/production/pool.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kTopHeight = 0.95f;
constexpr float kLength = 7;
constexpr float kDepth = 1.7f;
constexpr float kEndOffset = 2.6f;  ///< from the box to the input on its left and the output on its right
// The z of all three zones, 1.2 in front of the bench's front edge at -0.85.
constexpr float kZoneOffset = -2.05f;
constexpr float kBoxWidth = 1.1f;
constexpr float kBoxHeight = 0.42f;

MeshRef BenchModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({1.7f, kTopHeight - 0.1f, kDepth - 0.2f}, 0.1f), kMainPaint)
            .ShadedBelow()
            .On({kEndOffset, 0, 0})
            .MirroredX();
        m.Add(Quad({1.3f, 0.22f}), kAccentPaint)
            .At({kEndOffset, 0.3f, -kDepth / 2 + 0.09f})
            .Repeated(2, {0, 0.3f, 0})
            .MirroredX();
        // Centred 0.08 below kTopHeight and 0.16 thick, so the working surface is exactly at
        // kTopHeight.
        m.Add(RoundedBox({kLength, 0.16f, kDepth}, 0.07f, 2), kSteel).At({0, kTopHeight - 0.08f, 0});
        m.Add(RoundedBox({1.3f, 0.06f, 1.2f}, 0.03f), kMainPaint).At({kEndOffset, kTopHeight, 0}).MirroredX();
        m.Add(Tile({2.4f, 1.4f}), kDarkSteel).At({0, kTopHeight + 0.01f, 0});

        // Arrows show which way the work goes; flat cartons and tape wait at the back.
        const Mesh arrow = Extrusion({{-0.16f, 0.24f}, {0.2f, 0}, {-0.16f, -0.24f}}, 0.02f);
        // Turned to lie flat with the tip towards +x. One arrow lies between input and box and the
        // other between box and output, at x = -1.58 and 1.58.
        m.Add(arrow, kAmber)
            .Turned({90, 0, 0})
            .At({-1.58f, kTopHeight + 0.01f, -0.1f})
            .Repeated(2, {3.16f, 0, 0});
        m.Add(Box({1.6f, 0.5f, 1.1f}), kWood).Banded(kWood.Shaded(0.8f), kUp, 0.1f).On({0, 0, 0});
        m.Add(Torus(0.17f, 0.08f, 10, 4), kRed).On({1.55f, kTopHeight, 0.55f});
    });
}

MeshRef BoxModel() {
    return CachedMesh([](MeshBuilder& m) {
        // One wall set round the middle four times, which works because the box is square.
        m.Add(Box({kBoxWidth, kBoxHeight, 0.05f}), kWood).ShadedBelow().On({0, 0, kBoxWidth / 2}).Around(4);
        m.Add(Tile(Vec2{kBoxWidth}), kDarkWood).At({0, 0.03f, 0});
        // The wall's outer face is at 0.575 from the middle, so the label at 0.58 just clears it.
        m.Add(Quad({kBoxWidth, 0.14f}), kRed).At({0, kBoxHeight / 2, -kBoxWidth / 2 - 0.03f});
    });
}

/// Hinged at its origin, and lying shut along +x.
MeshRef FlapModel() {
    return CachedMesh([](MeshBuilder& m) {
        // Half the box wide, so two flaps meet in the middle. The tape runs along each free edge,
        // and shut flaps show it as one strip 0.24 wide.
        m.Add(Box({kBoxWidth / 2, 0.04f, kBoxWidth}), kWood).At({kBoxWidth / 4, 0, 0});
        m.Add(Tile({0.12f, kBoxWidth}), kRed).At({kBoxWidth / 2 - 0.06f, 0.025f, 0});
    });
}

SharedController BoxController() {
    static const SharedController kController = [] {
        // Ends well past upright, so an open flap leans outwards and leaves the box clear from
        // above. OutBack swings a little beyond 140 before it settles.
        const Keys swing = Ramp(0, 140, Ease::OutBack);
        AnimatorController controller;
        // An empty clip is enough for closing, since the flaps are modelled shut. In the opening
        // clip both flaps can share one curve, because the right one is turned half round and so
        // swings the other way.
        controller.AddTriggered("ClosePackage", {}, 0.08f);
        controller.AddTriggered("OpenPackage",
                                Clip::Once(0.3f).On("LeftFlap").TurnZ(swing).On("RightFlap").TurnZ(swing), 0);
        return controller.Share();
    }();
    return kController;
}

void AddBox(const Station& station, ChickenBucketPackagingMachine& machine) {
    const Vec3 place = kUp * (kTopHeight + 0.02f);
    Object& box = station.AddPiece("Box", BoxModel(), place);
    // The names are the ones the clip in BoxController looks for.
    AddModel(box, "LeftFlap", FlapModel(), {-kBoxWidth / 2, kBoxHeight, 0});
    AddModel(box, "RightFlap", FlapModel(), {kBoxWidth / 2, kBoxHeight, 0}).SetLocalEulerAngles({0, 180, 0});
    machine.packageAnimator = box.Add<Animator>(BoxController());
    // A child of the root and not of the visible box, as the slots are too, so the flaps'
    // animation does not touch them.
    machine.boxPoint = station.root.AddChild("BoxPoint", place);
    // Four slots, the back row first and each row from left to right: (-0.25, 0.25), (0.25, 0.25),
    // (-0.25, -0.25), (0.25, -0.25). They lie 0.04 up, just over the carton's floor at 0.03.
    for (const float z : {0.25f, -0.25f}) {
        for (const float x : {-0.25f, 0.25f})
            machine.boxPoints.emplace_back(station.root.AddChild("Slot", place + Vec3{x, 0.04f, z}));
    }
}

void AddZones(const Station& station, ChickenBucketPackagingMachine& machine, float ringTime) {
    Object& root = station.root;
    const FloorZone input = AddFloorZone(root, "Input", "PackagingIn", Tags::MachineIn,
                                         {-kEndOffset, 0, kZoneOffset}, {"fries", kBlue});
    // The only zone of the three that asks for a ring, which the packing component below fills.
    const FloorZone work = AddFloorZone(root, "Work", "PackagingRing", Tags::Packaging, {0, 0, kZoneOffset},
                                        {"hand", kPurple, true});
    const FloorZone output = AddFloorZone(root, "Output", "PackagingOut", Tags::MachineOut,
                                          {kEndOffset, 0, kZoneOffset}, {"package", kOrange});
    for (const FloorZone& zone : {input, work, output}) station.PopsIn(zone.canvas);
    machine.entryCanvas = input.collider;

    auto& ring = work.trigger.Add<PackagingChickenBucket>();
    ring.chickenBucketPackagingMachine = machine;
    ring.fillingImage = work.ring;
    ring.fillingTimeInSeconds = ringTime;
    // Puts the packer at z = -1.6, between the middle of the zone and the bench, facing the box.
    ring.playerPosition = root.AddChild("PackerSpot", {0, 0, kZoneOffset + 0.45f});
    ring.playerLookPosition = machine.boxPoint;
}

}  // namespace

ChickenBucketPackagingMachine& BuildPackagingTable(const Station& station, const RestaurantParts& parts) {
    Object& root = station.root;
    root.name = "PackagingTable";
    station.AddPiece("Bench", BenchModel(), Vec3{0}, {.color = kTeal, .accent = kCream, .gloss = 0.5f});
    AddFootprint(root, {kLength, kDepth});

    auto& machine = root.Add<ChickenBucketPackagingMachine>();
    // The usual and the shortest time are the same, so there is no range between them for the
    // machine to speed up in.
    machine.processTime = machine.minimumProcessTime = parts.data.service.packagingFlightTime;
    machine.itemObject = parts.restaurant.potatoBucketPool->poolObject;
    machine.firstStackPoint = root.AddChild("InputColumn", {-kEndOffset, kTopHeight + 0.03f, 0});
    machine.lastStackPoint = root.AddChild("OutputColumn", {kEndOffset, kTopHeight + 0.03f, 0});
    // Takes its position from the input column, which must exist by now.
    machine.zeroItemSign = AddEmptySign(root, machine.firstStackPoint->LocalPosition());
    AddBox(station, machine);
    AddZones(station, machine, parts.data.service.packagingRingTime);

    // Both components go on the root itself, not on the station's carriers as with the fryer.
    root.Add<BoughtChickenPackagingArea>().packagingMachine = machine;
    root.Add<BoughtNewMachine>().machineBases = {machine};
    return machine;
}

}  // namespace spud
