/*
 * Builds the four indoor areas as objects under a given parent, each with its floor, walls,
 * fittings and solids. Positions come from the floor plan: walls are cut around its gates and
 * doors, and neighbouring rooms leave a shared side to one of them. Shapes made only of constants
 * are cached meshes, while the switching wall is built from local values. The lounge and the
 * packaging corner also leave references in the RestaurantBuilding, so that their walls and
 * fittings can be switched later; the full wall and the open corner's fittings start switched off.
 */
#include "content/restaurant/building/rooms.h"

#include "content/art/potato_models.h"
#include "content/restaurant/building/masonry.h"
#include "content/restaurant/floor_plan.h"
#include "platform/animation/animator.h"

namespace spud {
namespace {

using namespace palette;
using namespace plan;

const float kWest = kDiningRoom.min.x;
const float kEast = kDiningRoom.max.x;
const float kFront = kDiningRoom.min.y;
const float kMiddle = kDiningRoom.max.y;
const float kBack = kKitchen.max.y;
const float kFarEast = kLounge.max.x;
const float kBackFace = kBack - kWallThickness / 2;

/// A framed picture on the wall whose face is at `at.z`.
void HangPoster(Object& parent, std::string_view sprite, Vec3 at, float width) {
    // The picture stands 0.13 nearer the camera than the frame's centre, because the frame is a
    // box 0.2 deep whose front would otherwise hide it.
    const Object& picture = AddPicture(parent, sprite, at - Vec3{0, 0, 0.13f}, width);
    const MeshRef frame = CachedMesh([](MeshBuilder& m) { m.Add(Box({1, 1, 0.2f}), kInk); });
    // The frame is a unit box, so the picture's own scale plus 0.18 sizes it, and half of that,
    // 0.09, shows on each side.
    AddFlat(parent, "Frame", frame, at).SetLocalScale(picture.LocalScale() + Vec3{0.18f, 0.18f, 0});
}

void AddPlant(Object& parent, Vec2 at) {
    AddModel(parent, "Plant", PottedPlantModel(), OnFloor(at));
    // From a point to itself, the solid is no longer than its own 0.7 width.
    AddSolid(parent, at, at, 0.7f);
}

MeshRef DoorPostModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({0.8f, 1.5f, 0.8f}, 0.1f), kCream).Banded(kRed, kUp, 0.3f).On({0, 0, 0});
        m.Add(FriesBucketModel()).Scaled(0.95f).At({0, 1.5f, 0});
    });
}

// Each pass builds one half of the front, mirrored at x = 0, which works because the room runs
// from -7.5 to 7.5. A post's centre is 4 / 2 + 0.4 = 2.4 from the middle, so its base, 0.8 wide,
// ends at the doorway's edge, and the wall starts inside the post.
void AddEntrance(Object& parent) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 post{side * (kDoorWidth / 2 + 0.4f), kFront};
        AddWall(parent, post, {side * kEast, kFront});
        AddModel(parent, "DoorPost", DoorPostModel(), OnFloor(post));
        AddModel(parent, "Planter", PlanterModel(), {side * 5.2f, 0, kFront - 0.6f}, {.color = kPink});
    }
    const MeshRef mat = CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({kDoorWidth - 0.2f, 0.04f, 2.2f}, 0.02f), kDarkRed);
        // The layers need heights of their own, or they would flicker: the mat's top is at 0.02,
        // this tile at 0.025 and the logo at 0.04.
        m.Add(Tile({kDoorWidth - 0.5f, 1.9f}), kRed).At({0, 0.025f, 0});
    });
    AddFlat(parent, "Mat", mat, kDoor);
    AddPicture(parent, "logo", kDoor + Vec3{0, 0.04f, 0}, 3.2f, true);
}

/// White tiles with a red and cream chequered band.
void TileWall(MeshBuilder& m, float fromX, float toX) {
    constexpr float kTile = 0.5f;
    const float length = toX - fromX;
    // This part starts at 0.3 and is 1.7 high, so the band rests on it at 2. The band is 0.02
    // deeper and stands out a little.
    m.Add(Box({length, 1.7f, 0.06f}), kMint).On({fromX + length / 2, 0.3f, kBackFace});
    m.Add(Box({length, kTile, 0.08f}), kWhite)
        .Banded(kRed, kRight, kTile)
        .On({fromX + length / 2, 2, kBackFace});
}

MeshRef KitchenFittingsModel() {
    return CachedMesh([](MeshBuilder& m) {
        TileWall(m, kWest, kEast);
        m.Add(RoundedBox({1.7f, 3, 1.3f}, 0.15f), kGlass).On({6.3f, 0, kBack - 0.9f});
        // The strip is 0.02 larger than the cabinet, so it shows all round as a seam at 1.9. The
        // handles, centred at 1.4 and 2.35, lie below and above it.
        m.Add(Box({1.72f, 0.06f, 1.32f}), kDarkSteel).At({6.3f, 1.9f, kBack - 0.9f});
        m.Add(Box({0.1f, 0.55f, 0.12f}), kWhite).At({5.75f, 1.4f, kBack - 1.6f}).Repeated(2, {0, 0.95f, 0});
        m.Add(PotatoCrateModel()).At({-1, 0, kBack - 0.8f});
        m.Add(PotatoSackModel()).At({-6.6f, 0, kBack - 0.8f});
        m.Add(PotatoSackModel()).Turned({0, 50, 0}).At({4.7f, 0, kBack - 0.8f});
    });
}

MeshRef SignBoardModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({7.4f, 2.9f, 0.4f}, 0.2f, 2), kRed);
        m.Add(RoundedBox({6.7f, 2.2f, 0.44f}, 0.15f), kCream);
        // The count includes the first bulb: 12 of them 0.6 apart run from -3.3 to 3.3, and the
        // second call copies that row from 1.27 down to -1.27.
        m.Add(Sphere(0.1f, 4), kYellow)
            .At({-3.3f, 1.27f, -0.22f})
            .Repeated(12, {0.6f, 0, 0})
            .Repeated(2, {0, -2.54f, 0});
    });
}

/// The wall sinks on "Close", is switched off while it is down, and rises when it is switched on again.
SharedController SwitchingWallController() {
    // Scaled by this, the high wall is just as tall as the half wall in the same place, so
    // switching it off then makes no jump in height.
    constexpr float kDown = kLowWallHeight / kHighWallHeight;
    AnimatorController c;
    c.AddState("Rise", Clip::Once(0.35f).ScaleY(Ramp(kDown, 1, Ease::OutBack)));
    // The last key is at 0.4, so the wall stays low for the rest of the clip. If it is still on
    // when the clip ends, it goes on to "Rise".
    c.AddTriggered("Close", Clip::Once(1.1f).ScaleY({{0, 1}, {0.4f, kDown, Ease::InOutQuad}}));
    c.From("Close", "Rise").AtEnd().Fade(0);
    return c.Share();
}

void AddSwitchingWall(Object& parent, RestaurantBuilding& building) {
    const Vec2 from{kEast, kMiddle};
    const Vec2 to{kFarEast, kMiddle};
    // This solid belongs to the room and not to either wall, so the way stays blocked whichever is
    // shown.
    AddSolid(parent, from, to);
    building.halfWall =
        AddModel(parent, "HalfWall", BuildMesh([&](MeshBuilder& m) { DrawWall(m, from, to, kLowWallHeight); }));

    Object& full = AddModel(parent, "FullWall",
                            BuildMesh([&](MeshBuilder& m) { DrawWall(m, from, to, kHighWallHeight, kLilac); }));
    // The posters hang on the full wall and not on the room, so they sink, rise and vanish with
    // it.
    HangPoster(full, "poster_4x3", {10.2f, 2.3f, kMiddle - kWallThickness / 2}, 2.4f);
    HangPoster(full, "poster_1x1", {14.2f, 2.3f, kMiddle - kWallThickness / 2}, 1.8f);
    full.Add<Animator>(SwitchingWallController());
    full.SetActive(false);
    building.fullWall = full;
}

MeshRef ClutterModel() {
    return CachedMesh([](MeshBuilder& m) {
        Cover(m, kPackagingCorner, Mix(kStone, kSand, 0.35f), 0.012f);
        // The three stand at z = 6.4, 9.7 and 13, along the side that is open to the kitchen.
        // AddPackagingCorner sets the player's barrier at the same x, so move both together.
        m.Add(RoadBarrierModel())
            .Turned({0, 90, 0})
            .At({kEast + 0.3f, 0, kMiddle + 1.9f})
            .Repeated(3, {0, 0, 3.3f});
        m.Add(CartonModel()).Turned({0, 12, 0}).At({10, 0, 13.4f}).Repeated(3, {1.3f, 0, -0.1f});
        m.Add(CartonModel()).Turned({0, -20, 0}).At({10.7f, 0.85f, 13.4f});
        m.Add(CartonModel()).Turned({0, 35, 0}).At({14.6f, 0, 8.6f}).Repeated(2, {-0.9f, 0, -1.4f});
        m.Add(TrafficConeModel()).At({9.6f, 0, 7}).Repeated(2, {1.6f, 0, 3.2f});
    });
}

MeshRef PackagingFittingsModel() {
    return CachedMesh([](MeshBuilder& m) {
        // A carton is stacked 0.85 up at full size, as in the clutter, so at 0.8 the step is 0.68.
        m.Add(CartonModel()).Scaled(0.8f).At({16.1f, 0, 14.1f}).Repeated(2, {0, 0.68f, 0});
        m.Add(CartonModel()).Scaled(0.8f).Turned({0, 15, 0}).At({16.1f, 0, 13});
        m.Add(Tile({0.35f, kBack - kMiddle}), kYellow)
            .Banded(kInk, {1, 0, 1}, 0.35f)
            .At({kEast, 0.012f, (kBack + kMiddle) / 2});
    });
}

}  // namespace

void AddDiningRoom(Object& parent) {
    Object& room = parent.AddChild("DiningRoom");
    AddFlat(room, "Floor", CachedMesh([](MeshBuilder& m) {
                LayTiles(m, kDiningRoom, Vec2{1.25f}, Hex(0xF7D9AE), Hex(0xEFC088));
            }));
    AddEntrance(room);
    constexpr float kGateHalf = 1.6f;
    // The gates are centred on z = 3, so both side walls stop at 1.4. Nothing follows north of
    // them, as the room ends at 4.5 and the kitchen's west wall starts at 4.7.
    AddWall(room, {kWest, kFront}, {kWest, kGardenGate.z - kGateHalf});
    AddWall(room, {kEast, kFront}, {kEast, kLoungeGate.z - kGateHalf});
}

void AddKitchen(Object& parent) {
    Object& room = parent.AddChild("Kitchen");
    AddFlat(room, "Floor", CachedMesh([](MeshBuilder& m) {
                LayTiles(m, kKitchen, Vec2{1.25f}, Hex(0xA9D3E6), Hex(0x92C3DD));
            }));
    AddWall(room, {kWest, kBack}, {kEast, kBack}, kHighWallHeight);
    // The two pieces leave the yard door open from z = 9.1 to 12.1.
    AddWall(room, {kWest, kMiddle + 0.2f}, {kWest, kYardDoor.z - 1.5f});
    AddWall(room, {kWest, kYardDoor.z + 1.5f}, {kWest, kBack});
    AddModel(room, "Fittings", KitchenFittingsModel());
    // One solid stands for the whole row of fittings, so a fitting moved out of the row needs its
    // own.
    AddSolid(room, {kWest, kBack - 0.8f}, {kEast - 0.8f, kBack - 0.8f}, 1.2f);

    Object& sign = AddModel(room, "Sign", SignBoardModel(), {-1, kHighWallHeight + 1, kBack - 0.2f});
    sign.SetLocalEulerAngles({22, 0, 0});
    AddPicture(sign, "logo", {0, 0, -0.25f}, 5.6f);
}

void AddLounge(Object& parent, RestaurantBuilding& building) {
    Object& room = parent.AddChild("Lounge");
    AddFlat(room, "Floor", CachedMesh([](MeshBuilder& m) {
                LayTiles(m, kLounge, {0.8f, 3.6f}, kWood, kWood.Shaded(0.92f));
            }));
    AddWall(room, {kEast, kFront}, {kFarEast, kFront});
    AddWall(room, {kFarEast, kFront}, {kFarEast, kMiddle});
    AddSwitchingWall(room, building);
    AddModel(room, "Sofa", BenchModel(), {14.2f, 0, kMiddle - 0.85f}, {.color = kPurple});
    AddSolid(room, {13.4f, kMiddle - 0.8f}, {15, kMiddle - 0.8f}, 0.9f);
    AddPlant(room, {kFarEast - 0.8f, kMiddle - 0.8f});
    AddPlant(room, {kEast + 0.9f, kFront + 0.9f});
}

void AddPackagingCorner(Object& parent, RestaurantBuilding& building) {
    Object& room = parent.AddChild("PackagingCorner");
    AddFlat(room, "Floor", CachedMesh([](MeshBuilder& m) {
                LayTiles(m, kPackagingCorner, Vec2{1.25f}, Hex(0xA5DFC8), Hex(0x8DD2B8));
            }));
    AddWall(room, {kEast, kBack}, {kFarEast, kBack}, kHighWallHeight);
    HangPoster(room, "poster_5x4", {11.8f, 2.5f, kBackFace}, 2.2f);
    // The drive-thru's counter stands in the gap.
    constexpr float kWindowHalf = 1.9f;
    AddWall(room, {kFarEast, kMiddle}, {kFarEast, kDriveThruCounter.z - kWindowHalf});
    AddWall(room, {kFarEast, kDriveThruCounter.z + kWindowHalf}, {kFarEast, kBack});
    // The solid runs the full length, window included, so the gap in the wall is no way out.
    AddSolid(room, {kFarEast, kMiddle}, {kFarEast, kBack});

    building.packagingClosed = AddModel(room, "Closed", ClutterModel());
    // The barrier is put on the closed set, so it has to be added after that is made, and goes
    // when that is switched off.
    AddPlayerBarrier(*building.packagingClosed, {kEast + 0.3f, kMiddle}, {kEast + 0.3f, kBack});
    building.packagingOpen = AddModel(room, "Open", PackagingFittingsModel());
    building.packagingOpen->SetActive(false);
}

}  // namespace spud
