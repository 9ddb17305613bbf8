/*
 * Builds what lies outside the rooms: the garden, the yard, and the street with its houses and
 * trees. The garden starts overgrown behind barriers, and its plot carries an animator that swaps
 * the weeds for a terrace. AddGarden hands both the barriers and the animator back through
 * RestaurantBuilding, so that they can be switched later. Scattered plants come from random
 * generators with fixed seeds, which gives the same layout on each run.
 */
#include "content/art/built_props.h"
#include "content/art/nature_props.h"
#include "content/restaurant/building/masonry.h"
#include "content/restaurant/building/rooms.h"
#include "content/restaurant/floor_plan.h"
#include "idle/tags.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"

namespace spud {
namespace {

using namespace palette;
using namespace plan;

// The ground is layered by height: lawn -0.03, street -0.015, tiles 0, lane 0.008. Overlapping
// areas would flicker at equal heights, and the order decides which one is seen, so the lane
// covers the pavement it crosses.
constexpr float kLawnHeight = -0.03f;

void Plant(Object& parent, MeshRef model, Vec2 at, Color color, float scale = 1, Color accent = kRed) {
    Object& plant =
        AddModel(parent, "Plant", std::move(model), OnFloor(at), {.color = color, .accent = accent});
    plant.SetLocalScale(scale);
}

// Three rocks (i = 0, 5, 10), six bushes and six tufts, kept 1.2 inside the plot's edges. One
// generator supplies colour, size and place in turn, and rocks draw no colour, so an added or
// removed draw rearranges everything after it.
MeshRef OvergrowthModel() {
    return CachedMesh([](MeshBuilder& m) {
        Random random(7);
        const Vec2 reach = kGarden.Size() / 2.0f - 1.2f;
        for (int i = 0; i < 15; ++i) {
            const MeshRef model = i % 5 == 0 ? RockModel() : i % 2 == 0 ? BushModel() : TuftModel();
            m.Add(model, i % 5 == 0 ? kStone : Mix(kLeaf, kLime, random.Float(0, 0.6f)))
                .Scaled(random.Float(0.9f, 1.4f))
                .At({random.Float(-reach.x, reach.x), 0, random.Float(-reach.y, reach.y)});
        }
    });
}

MeshRef BuntingModel() {
    return CachedMesh([](MeshBuilder& m) {
        constexpr Color kFlags[] = {kRed, kYellow, kGem, kWhite};
        constexpr float kHalfSpan = 4;
        // The string hangs as a parabola: 2.7 high in the middle and 2.7 + 0.04 * 16 = 3.34 at the
        // poles, which are 3.5 tall. The flags use the same curve, so they stay on the string.
        const auto sag = [](float x) { return Vec3{x, 2.7f + 0.04f * x * x, 0}; };
        m.Add(Cylinder(0.08f, 3.5f, 0, 6), kDarkWood).On({kHalfSpan, 0, 0}).MirroredX();
        m.Add(Tube({sag(-4), sag(-2), sag(0), sag(2), sag(4)}, 0.025f, 3), kInk);
        for (int i = 0; i < 11; ++i) {
            m.Add(Extrusion({{-0.26f, 0}, {0.26f, 0}, {0, -0.6f}}, 0.03f), kFlags[i % 4])
                .At(sag(0.7f * static_cast<float>(i - 5)));
        }
    });
}

// The clips find their targets by name, so the plot's children must be called "Overgrowth",
// "Terrace" and "Trimmings". The steps overlap: weeds shrink until 0.25, the terrace grows from
// 0.15 to 0.55, and the trimmings rise from 0.45 to 0.8. The terrace is shown from the start of
// the clip, but its scale of 0 hides it until 0.15.
SharedController ExpansionController() {
    const Keys appear{{0, 0}, {0.45f, 0}, {0.8f, 1, Ease::OutBack}};
    Clip closed = Clip::Once(1);
    closed.On("Terrace").Show(Hold(0));
    closed.On("Trimmings").Show(Hold(0));
    Clip expand = Clip::Once(2);
    expand.On("Overgrowth").ScaleY({{0, 1}, {0.25f, 0, Ease::InBack}}).Show({{0, 1}, {0.25f, 0}});
    expand.On("Terrace").Scale({{0, 0}, {0.15f, 0}, {0.55f, 1, Ease::OutCubic}}).Show(Hold(1));
    expand.On("Trimmings").ScaleY(appear).Show({{0, 0}, {0.45f, 1}});

    AnimatorController c;
    c.AddState("Closed", closed);
    c.AddTriggered("Expand", expand, 0);
    return c.Share();
}

void AddTerrace(Object& plot) {
    const Vec2 half = kGarden.Size() / 2.0f;
    AddFlat(plot, "Terrace", CachedMesh([](MeshBuilder& m) {
                const Vec2 reach = kGarden.Size() / 2.0f;
                LayTiles(m, {-reach, reach}, {4.2f, 0.7f}, Mix(kWood, kSand, 0.45f), Mix(kWood, kSand, 0.25f));
            }));
    Object& trimmings = plot.AddChild("Trimmings");
    // The bunting reaches 4 to either side, so 4.4 puts its west pole 0.4 inside the plot's edge.
    AddModel(trimmings, "Bunting", BuntingModel(), {-half.x + 4.4f, 0, half.y - 0.4f});
    for (const float x : {-4.0f, -1.4f})
        AddModel(trimmings, "Planter", PlanterModel(), {x, 0, half.y - 0.6f}, {.color = kYellow});
}

// Both namespaces in use have a kPavement, an area in plan and a colour in palette, so each use
// must be qualified.
void DrawRoads(MeshBuilder& m) {
    Cover(m, {{-200, -200}, {200, 200}}, kGrass, kLawnHeight);
    Cover(m, kStreet, kAsphalt, -0.015f);
    Cover(m, kLane, kAsphalt, 0.008f);
    LayTiles(m, plan::kPavement, Vec2{1.75f}, palette::kPavement, palette::kPavement.Shaded(0.95f));
    LayTiles(m, {{-40, kStreet.min.y - 1.8f}, {40, kStreet.min.y}}, Vec2{1.75f}, palette::kPavement,
             palette::kPavement.Shaded(0.95f));
    m.Add(Box({80, 0.1f, 0.25f}), kWhite).At({0, 0, kStreet.min.y});
    // This kerb stops at the lane's west edge to leave its mouth open. With kLane.min.x at 20 it
    // would be 60 long around x = -10, from -40 to 20.
    m.Add(Box({kLane.min.x + 40, 0.1f, 0.25f}), kWhite).At({(kLane.min.x - 40) / 2, 0, kStreet.max.y});

    // Nine dashes from x = 5 to 37, mirrored to the west. The gap between the innermost two, from
    // -4.1 to 4.1, leaves room for the crossing's stripes, which reach 1.8 to either side.
    m.Add(Tile({1.8f, 0.2f}), kCream).At({5, 0, kStreet.Center().y}).Repeated(9, {4, 0, 0}).MirroredX();
    m.Add(Tile({3.6f, 0.6f}), kWhite).At({0, 0, kStreet.min.y + 0.9f}).Repeated(6, {0, 0, 1.15f});
    // The tip is at -y, and the quarter turn about x lays that along -z, so the arrows point
    // towards the street's end of the lane. Their height of 0.015 lifts them over the lane's
    // 0.008.
    const std::vector<Vec2> arrow{{-0.25f, 1}, {0.25f, 1}, {0.25f, 0}, {0.7f, 0},
                                  {0, -1},     {-0.7f, 0}, {-0.25f, 0}};
    m.Add(Extrusion(arrow, 0.02f), kYellow)
        .Turned({90, 0, 0})
        .At({kLane.Center().x, 0.015f, -6})
        .Repeated(5, {0, 0, 9});
}

void AddNeighbours(Object& parent) {
    constexpr Color kWalls[] = {kPink, kMint, kYellow, kLilac, kGlass};
    constexpr Color kRoofs[] = {kRed, kTeal, kBrick, kPurple, kNavy};
    for (int i = 0; i < 12; ++i) {
        // Two rows of six, the second 11 further back and shifted by 1.5. Comparing i % 2 with the
        // row swaps the pattern: the first row begins with a house and the second with a shop, so
        // unlike buildings stand behind each other. Their colours differ too, as i = 0 and i = 6
        // take entries 0 and 1.
        const int row = i / 6;
        const Vec2 at{-25.0f + 7.6f * static_cast<float>(i % 6) + 1.5f * static_cast<float>(row),
                      24.0f + 11 * static_cast<float>(row)};
        Plant(parent, i % 2 == row ? HouseModel() : ShopModel(), at, kWalls[i % 5], 1.15f, kRoofs[i % 5]);
    }
}

void AddTrees(Object& parent) {
    Random random(3);
    // Places a line of plants, each up to 0.6 off its spot in x and z. The models repeat as round
    // tree, bush, fruit tree, unless low makes them all bushes. The rows share one generator, so
    // changing a row's count also changes the rows called after it.
    const auto row = [&](Vec2 first, Vec2 step, int count, bool low) {
        for (int i = 0; i < count; ++i) {
            const Vec2 at = first + step * static_cast<float>(i) +
                            Vec2{random.Float(-0.6f, 0.6f), random.Float(-0.6f, 0.6f)};
            const MeshRef model = low || i % 3 == 1 ? BushModel()
                                  : i % 3 == 0      ? RoundTreeModel()
                                                    : FruitTreeModel();
            const Color leaves = i % 7 == 3 ? kPink : Mix(kLeaf, kLime, random.Float(0, 0.5f));
            Plant(parent, model, at, leaves, random.Float(0.95f, 1.25f));
        }
    };
    row({-26, 18.2f}, {3.8f, 0}, 12, false);
    row({-23.2f, -7}, {0, 4}, 6, false);
    row({-28, -5}, {0, 5}, 5, false);
    row({24.8f, -7}, {0, 4.5f}, 11, false);
    row({-30, -24.5f}, {4.2f, 0}, 16, true);
    row({-28, -31}, {5, 0}, 13, false);
}

}  // namespace

void AddGarden(Object& parent, RestaurantBuilding& building) {
    constexpr float kYardGate = -11.4f;  // the gap in the fence runs east from here to the building
    Object& garden = parent.AddChild("Garden");
    AddFence(garden, kGarden.min, {kGarden.max.x - 0.5f, kGarden.min.y});
    AddFence(garden, kGarden.min, {kGarden.min.x, kGarden.max.y});
    AddFence(garden, {kGarden.min.x, kGarden.max.y}, {kYardGate, kGarden.max.y});

    // The plot sits at the garden's centre because the overgrowth and the terrace are both
    // modelled around the origin.
    Object& plot = garden.AddChild("Plot", OnFloor(kGarden.Center()));
    AddModel(plot, "Overgrowth", OvergrowthModel());
    AddTerrace(plot);
    building.gardenAnimator = plot.Add<Animator>(ExpansionController());

    // Holds the looks and the player barriers of both gates, so switching off this one object
    // opens the garden and the yard side together.
    Object& closed = garden.AddChild("Closed");
    AddModel(closed, "Gate", RoadBarrierModel(), kGardenGate).SetLocalEulerAngles({0, 90, 0});
    AddModel(closed, "YardGate", RoadBarrierModel(), {(kYardGate + kGarden.max.x) / 2, 0, kGarden.max.y});
    AddPlayerBarrier(closed, {kGardenGate.x, kGardenGate.z - 2}, kGarden.max);
    AddPlayerBarrier(closed, {kYardGate, kGarden.max.y}, kGarden.max);
    building.gardenClosed = closed;
}

void AddYard(Object& parent) {
    Object& yard = parent.AddChild("Yard");
    AddFence(yard, kYard.min, {kYard.min.x, kYard.max.y});
    AddFence(yard, {kYard.min.x, kYard.max.y}, kYard.max);
    AddFlat(yard, "Path", CachedMesh([](MeshBuilder& m) {
                // Six stepping stones lead west from 0.9 beside the door, and three more run north
                // from z = 5.4 to 7.9.
                m.Add(Disc(0.5f, 8), palette::kPavement)
                    .At(kYardDoor - Vec3{0.9f, 0, 0})
                    .Repeated(6, {-1.25f, 0, -0.2f});
                m.Add(Disc(0.5f, 8), palette::kPavement).At({-9.5f, 0, 5.4f}).Repeated(3, {0, 0, 1.25f});
            }));
    for (int i = 0; i < 7; ++i) {
        Plant(yard, FlowerModel(), {-19 + 0.8f * static_cast<float>(i), 14.2f}, i % 2 ? kYellow : kPink, 1.3f);
    }

    const MeshRef mud = CachedMesh([](MeshBuilder& m) {
        m.Add(Lump({3.4f, 0.08f, 2.6f}, 5, 0.2f, 14), kSoil);
        m.Add(Lump({2, 0.12f, 1.4f}, 9, 0.2f, 10), kSoil.Shaded(0.75f));
    });
    AddFlat(yard, "MudPatch", mud, kMudPatch).Get<MeshRenderer>()->material.gloss = 0.5f;
    const Vec2 middle{kMudPatch.x, kMudPatch.z};
    // The trigger is 2.4 by 1.6 inside a patch of about 3.4 by 2.6, so brushing the mud's rim does
    // not count as stepping in it.
    AddAreaTrigger(yard, "Mud", Tags::Mud, {middle - Vec2{1.2f, 0.8f}, middle + Vec2{1.2f, 0.8f}});
}

void AddNeighbourhood(Object& parent) {
    Object& outside = parent.AddChild("Neighbourhood");
    AddFlat(outside, "Roads", CachedMesh([](MeshBuilder& m) { DrawRoads(m); }));
    AddNeighbours(outside);
    AddTrees(outside);
    for (const float x : {-17.0f, -8.5f, 8.5f, 16.0f}) {
        AddModel(outside, "Lamp", LampPostModel(), {x, 0, kStreet.max.y + 0.4f});
    }
    for (const float x : {-13.5f, 12.2f}) {
        AddModel(outside, "Bench", BenchModel(), {x, 0, plan::kPavement.max.y - 0.75f}, {.color = kTeal});
    }
}

}  // namespace spud
