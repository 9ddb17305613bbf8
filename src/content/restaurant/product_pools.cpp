/*
 * Makes the pools that the restaurant draws its buckets, dirty buckets, packages, gems and
 * footprints from. Each pool is given a build function as its recipe, which turns an empty root
 * into one finished product with its tag or name, its components and its models. The models leave
 * some faces in a main and an accent paint, and the material given with the model decides those
 * colours. The finished pools are left in the restaurant's components and in the registry, where
 * other code finds them.
 */
#include "content/restaurant/product_pools.h"

#include <algorithm>
#include <cmath>

#include "content/art/model.h"
#include "content/ui/canvases.h"
#include "content/ui/pictures.h"
#include "idle/building/pickups.h"
#include "idle/player/foot_print.h"
#include "idle/production/products.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"
#include "platform/animation/spin.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"
#include "shell/game_components.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kTubHeight = 0.5f;
constexpr int kTubSides = 12;
constexpr int kHandfuls = 3;

/// Tapered, so that it nests in the one below. The stripes take the main colour.
MeshRef TubModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.25f, 0}, {0.34f, kTubHeight - 0.06f}}, kTubSides), kCream)
            .PaintedFaces([](Vec3 at, Vec3) {
                // The angle from -pi to pi becomes a stripe number: 45 degrees gives 7.5, so
                // stripe 7, which is cream. An angle of exactly pi gives 12, even like stripe 0 at
                // the same seam. The number of sides must stay even, or two stripes of one colour
                // would meet there.
                const int side = static_cast<int>((std::atan2(at.z, at.x) + kPi) / (2 * kPi) * kTubSides);
                return side % 2 == 0 ? kMainPaint : Paint(kCream);
            });
        m.Add(Lathe({{0.375f, kTubHeight - 0.07f}, {0.35f, kTubHeight}}, kTubSides), kCream);
        // This lid closes the tub just under its rim. The fries start between 0.39 and 0.41, so
        // their lower ends are hidden beneath it at 0.49.
        m.Add(Disc(0.35f, kTubSides), kAccentPaint).At({0, kTubHeight - 0.01f, 0});
    });
}

/// A third of a bucket's fries, fanning out to one side.
MeshRef HandfulModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Box({0.1f, 0.42f, 0.1f}), kYellow).Turned({8, 20, 0}).At({0, 0.6f, 0.08f});
        m.Add(Box({0.1f, 0.3f, 0.1f}), kGold).Turned({16, -35, 0}).At({-0.12f, 0.56f, 0.18f});
        m.Add(Box({0.1f, 0.34f, 0.1f}), Mix(kYellow, kGold, 0.5f)).Turned({18, 30, 0}).At({0.1f, 0.57f, 0.19f});
    });
}

void BuildBucket(Object& root) {
    root.name = root.tag = Tags::ChickenBucket;
    auto& bucket = root.Add<ChickenBucket>();
    bucket.package = AddModel(root, "Tub", TubModel(), Vec3{0}, {.color = kRed, .accent = kFried});
    // One model serves for all three handfuls, turned by 0, 120 and 240 degrees. They are separate
    // objects in the list, so each can be shown or hidden by itself.
    for (int i = 0; i < kHandfuls; ++i) {
        Object& fries = AddModel(root, "Fries", HandfulModel(), Vec3{0}, {.glow = 0.2f});
        fries.SetLocalEulerAngles({0, 360.0f * static_cast<float>(i) / kHandfuls, 0});
        fries.Get<MeshRenderer>()->castsShadow = false;
        bucket.pieces.emplace_back(fries);
    }
}

/// The same tub eaten empty: its stripes dull, its rim squeezed in, greasy paper inside.
MeshRef EmptyTubModel() {
    return CachedMesh([](MeshBuilder& m) {
        // The outline starts and ends on the axis, going up the outside, over the rim and down the
        // inside, so the tub has a real hollow with its floor at 0.05.
        const Mesh tub = Lathe({{0, 0},
                                {0.25f, 0, Corner::Hard},
                                {0.34f, kTubHeight - 0.07f, Corner::Hard},
                                {0.375f, kTubHeight - 0.06f},
                                {0.355f, kTubHeight, Corner::Hard},
                                {0.31f, kTubHeight, Corner::Hard},
                                {0.22f, 0.05f, Corner::Hard},
                                {0, 0.05f}},
                               kTubSides);
        const Mesh squeezed = Warped(tub, [](Vec3 at) {
            // This is 1 towards +x, falls off to the sides and is 0 for the whole far half. The
            // lower bound of 0.01 keeps points on the axis from dividing by zero.
            const float toward = std::max(0.0f, at.x / std::max(std::hypot(at.x, at.z), 0.01f));
            const float high = at.y / kTubHeight;
            // The squares make the dent grow smoothly from nothing at the foot. At the rim on the
            // +x side it is 0.13 inwards and 0.06 down, and at half the height only a quarter of
            // that.
            return at - Vec3{0.13f, 0.06f, 0} * toward * toward * high * high;
        });
        m.Add(squeezed, kCream).PaintedFaces([](Vec3 at, Vec3 normal) {
            // Faces of the inner wall look towards the axis, so the product is negative. The inner
            // floor looks straight up and needs its own test by height. Both have to be caught
            // first, or they would fall through to the stripes of the outside.
            const float outwards = normal.x * at.x + normal.z * at.z;
            if (outwards < 0 || (at.y < 0.06f && normal.y > 0.5f)) return kAccentPaint;
            if (at.y > kTubHeight - 0.09f) return Paint(kCream.Shaded(0.92f));
            const int side = static_cast<int>((std::atan2(at.z, at.x) + kPi) / (2 * kPi) * kTubSides);
            return side % 2 == 0 ? kMainPaint : Paint(Mix(kCream, kSand, 0.6f));
        });
        m.Add(Lump({0.26f, 0.01f, 0.2f}, 4, 0.25f, 7), Mix(kFriedSkin, kDarkWood, 0.4f))
            .At({0.02f, 0.055f, 0.02f});
        m.Add(Lump({0.12f, 0.01f, 0.08f}, 6, 0.2f, 6), Mix(kRed, kDarkRed, 0.3f)).At({-0.07f, 0.058f, -0.06f});
    });
}

/// Round the foot of the tub: a crumpled napkin wiped with ketchup, stray fries and crumbs. One fry is left
/// inside.
void BuildDirtyBucket(Object& root) {
    const MeshRef leftovers = CachedMesh([](MeshBuilder& m) {
        const Color ketchup = Mix(kRed, kDarkRed, 0.3f);
        m.Add(Lump({0.3f, 0.16f, 0.26f}, 3, 0.3f, 6), kWhite)
            .Faceted()
            .Turned({0, 30, 0})
            .At({0.3f, 0.08f, -0.2f});
        m.Add(Lump({0.14f, 0.02f, 0.1f}, 7, 0.25f, 6), ketchup)
            .Turned({-20, 20, 10})
            .At({0.28f, 0.15f, -0.27f});
        m.Add(Lump({0.26f, 0.016f, 0.1f}, 7, 0.25f, 7), ketchup)
            .Turned({0, -35, 0})
            .At({-0.3f, 0.008f, -0.28f});
        m.Add(Box({0.065f, 0.065f, 0.3f}), kFried).Turned({0, 75, 6}).At({-0.14f, 0.04f, -0.38f});
        m.Add(Box({0.06f, 0.06f, 0.22f}), kFried.Shaded(0.9f)).Turned({0, -20, 4}).At({-0.38f, 0.03f, 0.02f});
        m.Add(Box({0.065f, 0.42f, 0.065f}), kFried).Turned({-18, 0, 16}).At({-0.1f, 0.29f, 0.14f});
        m.Add(Box({0.04f, 0.03f, 0.04f}), kFried).Turned({0, 40, 0}).At({0, 0.015f, -0.4f}).Around(5, kUp);
    });
    root.name = root.tag = Tags::DirtyChickenBucket;
    root.Add<DirtyChickenBucket>();
    // The main paint is the stripes and the accent is the greasy inside, so the dull look comes
    // from here and not from the mesh.
    const Material grease{.color = Mix(kRed, kDarkWood, 0.3f), .accent = Mix(kSand, kFriedSkin, 0.45f)};
    AddModel(root, "Tub", EmptyTubModel(), Vec3{0}, grease);
    AddModel(root, "Leftovers", leftovers, Vec3{0}, {.gloss = 0.45f}).Get<MeshRenderer>()->castsShadow = false;
}

/// As high as one step of a stack.
void BuildPackage(Object& root) {
    const MeshRef box = CachedMesh([](MeshBuilder& m) {
        m.Add(Box({0.86f, 0.2f, 0.86f}), kCream).ShadedBelow(0.85f).On({0, 0, 0});
        m.Add(RoundedBox({0.94f, 0.11f, 0.94f}, 0.04f), kRed).On({0, 0.18f, 0});
        // The lid's top is at 0.18 + 0.11 = 0.29. The badge and its two layers of tiles lie 0.004
        // apart above that, since flat faces at one height would flicker through each other.
        m.Add(Disc(0.33f, 12), kCream).At({0, 0.294f, 0});
        m.Add(Tile({0.08f, 0.34f}), kFried).At({-0.11f, 0.298f, -0.06f}).Repeated(3, {0.11f, 0, 0});
        m.Add(Tile({0.36f, 0.2f}), kRed).At({0, 0.302f, 0.11f});
    });
    root.name = root.tag = Tags::ChickenBucketPackage;
    root.Add<ChickenBucketPackage>();
    AddModel(root, "Box", box);
}

void BuildDiamond(Object& root) {
    const MeshRef gem = CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0, -0.45f}, {0.45f, 0.12f}, {0.28f, 0.35f}, {0, 0.35f}}, 6), kGem)
            .Gradient(kGlass)
            .Faceted();
    });
    root.name = root.tag = Tags::Diamond;
    // The trigger is on the root and the spin on the model below it, so only the picture turns.
    // The gem reaches from -0.45 to 0.35 about the root, well within the radius of 0.7.
    root.Add<SphereCollider>(0.7f).AsTrigger();
    root.Add<Diamond>();
    AddModel(root, "Gem", gem, Vec3{0}, {.gloss = 0.9f, .glow = 0.3f}).Add<Spin>(Vec3{0, 120, 0});
}

void BuildFootPrint(Object& root) {
    root.name = "FootPrint";
    Object& canvas = AddWorldCanvas(root, "Canvas", Vec3{0}, {32, 64}, 0.3f);
    // The pool lays a print down with its top towards the heel.
    AddImage(canvas, "Sole", "footprint", Fill(), kDarkWood).Owner().SetLocalEulerAngles({0, 0, 180});
}

template <class Kind>
Kind& AddPool(Object& pools, std::string name, const Template& recipe) {
    Object& root = pools.AddChild(std::move(name));
    Kind& pool = root.Add<Kind>();
    pool.poolObject = recipe;
    // The pool's own object is the parent for its products, which keeps each kind apart in the
    // scene tree.
    pool.parent = root;
    return pool;
}

}  // namespace

void AddProductPools(RestaurantParts& parts) {
    Object& pools = parts.scene.Add("Pools");
    PotatoRestaurantComponents& restaurant = parts.restaurant;
    // The fields and pool types say potato, but these three recipes give their products the tags
    // of chicken buckets. Code that looks for a product by its tag has to use those.
    restaurant.potatoBucketPool = AddPool<PotatoBucketPool>(pools, "Buckets", BuildBucket);
    restaurant.dirtyPotatoBucketPool = AddPool<DirtyPotatoBucketPool>(pools, "DirtyBuckets", BuildDirtyBucket);
    restaurant.potatoBucketPackagePool = AddPool<PotatoBucketPackagePool>(pools, "Packages", BuildPackage);
    parts.registry.diamondPool = AddPool<DiamondPool>(pools, "Diamonds", BuildDiamond);
    parts.registry.footPrintPool = AddPool<FootPrintPool>(pools, "FootPrints", BuildFootPrint);
}

}  // namespace spud
