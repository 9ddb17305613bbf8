/*
 * Puts the restaurant and its surroundings together under one "Building" object. Ground, floor
 * types and camera zones are made here, while the rooms, garden, yard and street come from
 * functions that add themselves to the same root. The lounge, packaging corner and garden also
 * write their switchable parts into the RestaurantBuilding that AddBuilding returns. Plan
 * rectangles hold x and z, so a Rect's y is the world's z.
 */
#include "content/restaurant/building/building.h"

#include "content/restaurant/building/masonry.h"
#include "content/restaurant/building/rooms.h"
#include "content/restaurant/floor_plan.h"
#include "idle/player/footsteps.h"
#include "idle/tags.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/sky.h"
#include "platform/scene/world.h"

namespace spud {
namespace {

using namespace plan;

// 58 by 65, centred on (2, 10.5). The collider, the navigation surface and the outer edge of the
// dry floor all take their size from it.
const Rect kGround{{-27, -22}, {31, 43}};

void AddSky(Object& parent) {
    Sky& sky = parent.Add<Sky>();
    sky.sunAngles = {60, 40, 0};
    sky.shadowDistance = 62;
    sky.shadowFloor = -0.2f;
    sky.shadowCeiling = 4;
    sky.fogStart = 90;
}

void AddGround(Object& parent) {
    Object& ground = parent.AddChild("Ground", OnFloor(kGround.Center()));
    // The slab is 1 thick and lowered by half of that, which brings its top to y = 0.
    ground.Add<BoxCollider>(OnFloor(kGround.Size(), 1), Vec3{0, -0.5f, 0});
    auto& surface = ground.Add<NavSurface>();
    surface.size = kGround.Size();
    surface.agentRadius = 0.4f;
    surface.cellSize = 0.2f;
    surface.switchedOff = Inactive::Include;

    // The player may cross the street, but not wander off along it or up the lane.
    const Rect open{{kGarden.min.x, kStreet.min.y - 0.5f}, {kLounge.max.x, kDiningRoom.min.y}};
    // South, west and east sides of the open area. The north side, at kDiningRoom.min.y, gets no
    // barrier here.
    AddPlayerBarrier(parent, open.min, {open.max.x, open.min.y});
    AddPlayerBarrier(parent, open.min, {open.min.x, open.max.y});
    AddPlayerBarrier(parent, {open.max.x, open.min.y}, open.max);
}

void AddFloorType(Object& parent, FloorType::Types type, const Rect& area) {
    AddAreaTrigger(parent, type == FloorType::Types::Water ? "WetFloor" : "DryFloor", "Untagged", area)
        .Add<Floor>()
        .type = type;
}

/// The dry floor goes round the puddle: where two types overlap, footsteps would flicker between them.
void AddWetFloor(Object& parent) {
    const MeshRef puddle = CachedMesh([](MeshBuilder& m) {
        m.Add(Lump({2.4f, 0.05f, 1.8f}, 11, 0.22f, 14), Mix(palette::kWater, kWhite, 0.25f));
        m.Add(Lump({0.7f, 0.07f, 0.25f}, 2, 0.1f, 6), kWhite).At({-0.3f, 0, 0.3f});
    });
    const MeshRef sign = CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({0.6f, 0.95f, 0.08f}, 0.04f), palette::kYellow)
            .Turned({16, 0, 0})
            .At({0, 0.45f, -0.14f})
            .MirroredZ();
        m.Add(Extrusion(StarOutline(3, 0.24f, 0.12f), 0.12f), palette::kInk)
            .Turned({16, 0, 0})
            .At({0, 0.47f, -0.14f});
    });
    // AddFlat gives a gloss of 0.1, so the wet look has to be set afterwards.
    AddFlat(parent, "Puddle", puddle, kWetFloor).Get<MeshRenderer>()->material.gloss = 0.5f;
    AddModel(parent, "WetSign", sign, kWetFloor + Vec3{-1.1f, 0, 0.5f});

    const Vec2 middle{kWetFloor.x, kWetFloor.z};
    // 2 by 1.4, a little smaller than the puddle's mesh of about 2.4 by 1.8.
    const Rect wet{middle - Vec2{1, 0.7f}, middle + Vec2{1, 0.7f}};
    AddFloorType(parent, FloorType::Types::Water, wet);
    // Four rectangles frame the wet one: west and east strips over the full depth, then south and
    // north pieces just as wide as the puddle's area. They meet at their edges without
    // overlapping, so a change to wet moves all four along with it.
    for (const Rect& dry :
         {Rect{kGround.min, {wet.min.x, kGround.max.y}}, Rect{{wet.max.x, kGround.min.y}, kGround.max},
          Rect{{wet.min.x, kGround.min.y}, {wet.max.x, wet.min.y}},
          Rect{{wet.min.x, wet.max.y}, {wet.max.x, kGround.max.y}}}) {
        AddFloorType(parent, FloorType::Types::Cocrete, dry);
    }
}

/// These act when they are entered, so neighbours keep a gap wider than the player: one who stood in both and
/// stepped back would enter neither.
void AddSwitchZones(Object& parent) {
    const auto add = [&](std::string_view tag, const Rect& area) {
        constexpr float kMargin = 1.2f;
        // Each zone shrinks by 1.2 on every side, so two areas that share an edge end up 2.4
        // apart. An area must be more than 2.4 wide and deep to leave anything over.
        AddAreaTrigger(parent, std::string(tag), tag, {area.min + kMargin, area.max - kMargin});
    };
    const Rect store{kDiningRoom.min, kKitchen.max};
    // The store's area gets two triggers, here and for StoreTrigger, because a trigger object
    // carries one tag.
    add(Tags::TriggerStoreCamera, store);
    add(Tags::TriggerGardenCamera, {kGarden.min, kYard.max});
    add(Tags::TriggerFactoryCamera, kPackagingCorner);
    add(Tags::StoreTrigger, store);
    add(Tags::BBQTrigger, kLounge);
}

}  // namespace

RestaurantBuilding AddBuilding(Scene& scene) {
    Object& root = scene.Add("Building");
    RestaurantBuilding building;
    AddSky(root);
    AddGround(root);
    AddDiningRoom(root);
    AddKitchen(root);
    AddLounge(root, building);
    AddPackagingCorner(root, building);
    AddGarden(root, building);
    AddYard(root);
    AddNeighbourhood(root);
    AddWetFloor(root);
    AddSwitchZones(root);
    return building;
}

}  // namespace spud
