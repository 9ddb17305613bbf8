/*
 * Supplies the building blocks for rooms and grounds: floor surfaces, walls, fences, colliders,
 * triggers and small props. The draw functions add shapes to a MeshBuilder, while the Add
 * functions hang finished objects on a parent. A wall or fence is a mesh plus a separate box from
 * AddSolid, both worked out from the same two end points, so the two must change together. Fixed
 * props go through CachedMesh with builders that capture nothing, and shapes that depend on
 * arguments go through BuildMesh.
 */
#include "content/restaurant/building/masonry.h"

#include "content/art/nature_props.h"
#include "platform/physics/body.h"
#include "platform/render/sprite_atlas.h"

namespace spud {

using namespace palette;

void Cover(MeshBuilder& m, const Rect& area, Paint paint, float y) {
    m.Add(Tile(area.Size()), paint).At(OnFloor(area.Center(), y));
}

void LayTiles(MeshBuilder& m, const Rect& area, Vec2 tileSize, Color first, Color second) {
    // Rounds to whole tiles and then stretches them to fill the area exactly. An 80 by 1.8 strip
    // with tiles of 1.75 gives 46 by 1 tiles, each about 1.74 by 1.8. The minimum of 1 keeps a
    // very narrow area from dividing by zero.
    const glm::ivec2 count = glm::max(glm::round(area.Size() / tileSize), Vec2{1});
    const Vec2 step = area.Size() / Vec2(count);
    for (int x = 0; x < count.x; ++x) {
        for (int z = 0; z < count.y; ++z) {
            const Vec2 corner = area.min + Vec2(x, z) * step;
            Cover(m, {corner, corner + step}, (x + z) % 2 == 0 ? first : second, 0);
        }
    }
}

Object& AddFlat(Object& parent, std::string name, MeshRef mesh, Vec3 position) {
    Object& flat = AddModel(parent, std::move(name), std::move(mesh), position, {.gloss = 0.1f});
    flat.Get<MeshRenderer>()->castsShadow = false;
    return flat;
}

Object& AddPicture(Object& parent, std::string_view spriteName, Vec3 center, float width, bool lying) {
    const Sprite sprite = SpriteNamed(spriteName);
    // A unit square serves pictures of any size, as the object's scale gives the width and the
    // height follows the sprite's proportions. A sprite of 200 by 100 at width 2 becomes 1 high.
    Object& picture = AddFlat(parent, "Picture", CachedMesh([](MeshBuilder& m) {
                                  m.Add(Quad({1, 1}), kWhite);
                              }),
                              center);
    // Replaces the whole material, including the gloss that AddFlat set.
    picture.Get<MeshRenderer>()->material = {.gloss = 0, .glow = lying ? 0.0f : 0.7f, .picture = sprite};
    picture.SetLocalScale({width, width * sprite.size.y / sprite.size.x, 1});
    if (lying) picture.SetLocalEulerAngles({90, 0, 0});
    return picture;
}

// The thickness is added on both axes, so from (0, 0) to (5, 0) with 0.4 the box is 5.4 by 0.4 and
// reaches 0.2 past each end. Walls that share an end point thus close their corner. The ends may
// come in either order, but a slanting pair would fill the whole rectangle between them.
void AddSolid(Object& parent, Vec2 from, Vec2 to, float thickness) {
    constexpr float kHeight = 3;
    parent.AddChild("Solid", OnFloor((from + to) / 2.0f, kHeight / 2))
        .Add<BoxCollider>(OnFloor(glm::abs(to - from) + thickness, kHeight));
}

void AddPlayerBarrier(Object& parent, Vec2 from, Vec2 to) {
    // The navigation mesh leaves out whatever could move.
    Object& barrier = parent.AddChild("Barrier");
    // The body sits on the parent and the box on a child, which is what marks the box as movable.
    barrier.Add<KinematicBody>();
    AddSolid(barrier, from, to);
}

Object& AddAreaTrigger(Object& parent, std::string name, std::string_view tag, const Rect& area) {
    Object& trigger = parent.AddChild(std::move(name), OnFloor(area.Center()));
    trigger.tag = tag;
    // The box is 2 high and centred on the floor, so it reaches from y = -1 to 1.
    trigger.Add<BoxCollider>(OnFloor(area.Size(), 2)).AsTrigger();
    return trigger;
}

void DrawWall(MeshBuilder& m, Vec2 from, Vec2 to, float height, Color face) {
    // Matches the size AddSolid uses with its default thickness, so the wall looks as wide as it
    // blocks. The skirting and the cap are 0.06 and 0.18 wider, which keeps their faces from
    // coinciding with the wall's.
    const Vec2 span = glm::abs(to - from) + kWallThickness;
    const Vec2 middle = (from + to) / 2.0f;
    m.Add(Box(OnFloor(span, height)), face).ShadedBelow(0.92f).On(OnFloor(middle));
    m.Add(Box(OnFloor(span + 0.06f, 0.3f)), kDarkRed).On(OnFloor(middle));
    m.Add(RoundedBox(OnFloor(span + 0.18f, 0.2f), 0.07f), kRed).On(OnFloor(middle, height - 0.04f));
}

void AddWall(Object& parent, Vec2 from, Vec2 to, float height, Color face) {
    AddModel(parent, "Wall", BuildMesh([&](MeshBuilder& m) { DrawWall(m, from, to, height, face); }));
    // The collider is 3 high whatever the wall's height, so a low wall of 1 cannot be passed over
    // either.
    AddSolid(parent, from, to);
}

void AddFence(Object& parent, Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    // Rounded down and then spread evenly: 5 long gives 8 gaps of 0.625 and 9 pales. The ends must
    // be at least 0.62 apart, since gaps is a divisor below.
    const int gaps = static_cast<int>(length / 0.62f);
    const MeshRef fence = BuildMesh([&](MeshBuilder& m) {
        m.Add(Extrusion({{-0.17f, 0}, {0.17f, 0}, {0.17f, 0.85f}, {0, 1.05f}, {-0.17f, 0.85f}}, 0.09f), kWhite)
            .Repeated(gaps + 1, {length / static_cast<float>(gaps), 0, 0});
        m.Add(Box({length, 0.13f, 0.16f}), kCream).At({length / 2, 0.55f, 0});
    });
    // The fence is modelled along +x from its first pale. The inner turn of -90 brings +x round to
    // +z, which LookRotation then points at the far end.
    AddModel(parent, "Fence", fence, OnFloor(from))
        .SetLocalRotation(LookRotation(OnFloor(to - from)) * Euler(0, -90, 0));
    AddSolid(parent, from, to, 0.2f);
}

MeshRef PottedPlantModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cone(0.3f, 0.42f, 0.6f, 0, 8), kBrick).On({0, 0, 0});
        m.Add(Lump({1, 0.95f, 1}, 2, 0.12f, 7), kLeaf).ShadedBelow().On({0, 0.5f, 0});
        m.Add(Lump({0.62f, 0.6f, 0.62f}, 5, 0.12f, 6), kLime).On({0.05f, 1.2f, 0});
    });
}

MeshRef PlanterModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({2.2f, 0.5f, 0.7f}, 0.08f), kWood).On({0, 0, 0});
        m.Add(Ellipsoid({2.2f, 0.55f, 0.7f}, 7), kLeaf).At({0, 0.52f, 0});
        m.Add(Sphere(0.14f, 4), kMainPaint).At({-0.7f, 0.76f, -0.1f}).Repeated(3, {0.7f, 0.02f, 0});
        m.Add(Sphere(0.12f, 4), kWhite).At({-0.35f, 0.8f, 0.12f}).MirroredX();
    });
}

MeshRef RoadBarrierModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Box({2.6f, 0.42f, 0.12f}), kYellow).Banded(kInk, {1, 0.8f, 0}, 0.3f).At({0, 0.95f, 0});
        m.Add(Box({0.14f, 1.1f, 0.2f}), kSteel).On({1.05f, 0, 0}).MirroredX();
        m.Add(Box({0.3f, 0.1f, 0.8f}), kDarkSteel).On({1.05f, 0, 0}).MirroredX();
    });
}

MeshRef TrafficConeModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cone(0.28f, 0.06f, 0.8f, 0, 8), kWhite).Banded(kOrange, kUp, 0.2f).On({0, 0.05f, 0});
        m.Add(Box({0.7f, 0.08f, 0.7f}), kOrange).On({0, 0, 0});
    });
}

MeshRef PotatoCrateModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Box({1.3f, 0.7f, 1}), kWood).Banded(kWood.Shaded(0.85f), kUp, 0.18f).On({0, 0, 0});
        // Three potatoes in a row, mirrored to make six, and sunk a little into the crate's top at
        // 0.7.
        m.Add(Lump({0.46f, 0.32f, 0.38f}, 4, 0.1f, 5), kPotatoSkin)
            .At({-0.38f, 0.76f, 0.2f})
            .Repeated(3, {0.38f, 0, 0})
            .MirroredZ();
    });
}

MeshRef PotatoSackModel() {
    return CachedMesh([](MeshBuilder& m) {
        // The profile ends on the axis at 0.9, below the rim at 0.98, so the sack's mouth is a
        // shallow hollow that holds the potatoes.
        m.Add(Lathe({{0, 0}, {0.45f, 0.05f}, {0.52f, 0.45f}, {0.38f, 0.85f}, {0.47f, 0.98f}, {0, 0.9f}}, 8),
              kSand);
        m.Add(Lump({0.36f, 0.28f, 0.3f}, 7, 0.1f, 5), kPotatoSkin).At({0.17f, 1, 0}).Around(3);
    });
}

MeshRef CartonModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({1.1f, 0.85f, 1.1f}, 0.04f), kWood).On({0, 0, 0});
        // The tape is 0.02 larger than the carton in height and depth, so it shows on the top,
        // front and back without flickering.
        m.Add(Box({0.22f, 0.87f, 1.12f}), kSand).On({0, 0, 0});
    });
}

MeshRef BenchModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({2.4f, 0.2f, 0.8f}, 0.08f), kMainPaint).At({0, 0.5f, 0});
        m.Add(RoundedBox({2.4f, 0.55f, 0.16f}, 0.07f), kMainPaint).Turned({10, 0, 0}).At({0, 0.95f, 0.4f});
        m.Add(Box({0.14f, 0.45f, 0.7f}), kInk).On({0.95f, 0, 0.05f}).MirroredX();
    });
}

}  // namespace spud
