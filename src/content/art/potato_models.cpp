/*
 * Builds the potato and bucket meshes from warped, cut and repeated simple solids. The whole and
 * peeled potatoes share one tuber shape, while the wedges and fries are laid out in piles from a
 * single piece each. Most colours stay as main and accent paint, so the material decides them when
 * the mesh is drawn. The bucket and its filling are separate meshes that the last model joins in
 * fixed colours.
 */
#include "content/art/potato_models.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/random.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

/// Blunter than an ellipsoid, fatter at one end, and a little bent.
Mesh Tuber(int sides) {
    // The ball's pole axis, y, ends up along x, so the length is 2 * 0.66 = 1.32. Swapping x and y
    // with one sign changed is a quarter turn, not a mirror image, so the faces still point
    // outwards. Before the lumps, girth is 1.29 towards the +x end and 1.11 towards the other.
    return Warped(Sphere(1, sides), [](Vec3 p) {
        const float lumps = 0.05f * std::sin(4 * p.y + 3 * p.x + 1) + 0.04f * std::sin(4.5f * p.z - 3 * p.y);
        const float girth = 1 + 0.2f * p.y * p.y + 0.09f * p.y + lumps;
        return Vec3{p.y * 0.66f, -p.x * 0.39f * girth + 0.07f * p.y * p.y - 0.02f, p.z * 0.42f * girth};
    });
}

/// Dots spread evenly over the shape. Each sits on a vertex, where the surface is sure not to cover it.
void AddEyes(MeshBuilder& m, const Mesh& body, int count, float radius, Paint paint) {
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<float>(i);
        // Steps from -0.55 to 0.55 along x while turning 2.4 radians, about the golden angle, so
        // that neighbours do not line up. The division needs a count of at least 2.
        const Vec3 wanted{-0.55f + 1.1f * n / static_cast<float>(count - 1), 0.4f * std::cos(n * 2.4f),
                          0.4f * std::sin(n * 2.4f)};
        const Vertex& site = *std::min_element(
            body.vertices.begin(), body.vertices.end(), [&](const Vertex& a, const Vertex& b) {
                return LengthSquared(a.position - wanted) < LengthSquared(b.position - wanted);
            });
        // The quarter turn points the flat disc along z, which LookRotation then swings onto the
        // normal. The small lift keeps it from flickering against the skin.
        m.Add(Disc(radius * (i % 3 == 0 ? 1 : 0.65f), 6), paint)
            .Scaled({1.35f, 1, 1})
            .Turned({90, 0, 0})
            .Turned(LookRotation(site.normal))
            .At(site.position + site.normal * 0.002f);
    }
}

/// A fifth of a ball of diameter 1, with its sharp edge along y.
MeshRef Wedge() {
    return CachedMesh([](MeshBuilder& m) {
        constexpr float kAngle = 72;
        Mesh back = Sphere(0.5f, 10);
        const std::vector<uint32_t> all = std::exchange(back.indices, {});
        for (auto face = all.begin(); face != all.end(); face += 3) {
            const Vec3 sum = back.vertices[face[0]].position + back.vertices[face[1]].position +
                             back.vertices[face[2]].position;
            // The sum of the corners points the same way as their average, so it needs no
            // division. Negative angles would pass the upper limit, hence the test on z.
            if (sum.z > 0 && std::atan2(sum.z, sum.x) < glm::radians(kAngle))
                back.indices.insert(back.indices.end(), face, face + 3);
        }
        m.Add(back, kMainPaint);

        Mesh cut = Disc(0.5f, 12);
        cut.indices.resize(5 * 3);  // the half towards +z
        const Quat upright = Euler(0, 0, 90);
        for (const float side : {1.0f, -1.0f}) {
            // A yaw of 18 puts the half disc at 72 degrees and a yaw of 90 puts it at 0, the two
            // ends of the skin. The negative scale makes the second face outwards as well.
            const Quat turn = Euler(0, side > 0 ? 90 - kAngle : 90, 0) * upright;
            m.Add(cut, kMainPaint.Shaded(0.9f)).Scaled({1, side, 1}).Turned(turn);
            m.Add(cut, kAccentPaint)
                .Scaled({0.96f, side, 0.9f})
                .Turned(turn)
                .At(turn * Vec3{0, side * 0.006f, 0});
        }
    });
}

void AddFry(MeshBuilder& m, Random& random, Vec3 size, Vec3 position, Vec3 angles) {
    m.Add(Box(size), kAccentPaint.Shaded(random.Float(0.94f, 1))).Turned(angles).At(position);
}

}  // namespace

MeshRef WholePotatoModel() {
    return CachedMesh([](MeshBuilder& m) {
        const Mesh body = Tuber(14);
        m.Add(body, kMainPaint).Painted([](Vec3 p) {
            return kMainPaint.Shaded(0.95f + 0.05f * std::sin(9 * p.x + 7 * p.z) * std::cos(8 * p.y));
        });
        AddEyes(m, body, 15, 0.052f, kMainPaint.Shaded(0.66f));
    });
}

MeshRef PeeledPotatoModel() {
    return CachedMesh([](MeshBuilder& m) {
        const Mesh body = Tuber(14);
        // The peeler's strokes run from end to end.
        m.Add(body, kAccentPaint).Scaled(0.95f).PaintedFaces([](Vec3 p, Vec3) {
            // Measures the angle about the tuber's bent middle line; 0.44 is about 0.66 squared,
            // undoing the stretch in Tuber. Seven times that angle gives seven light and seven
            // dark strips.
            return kAccentPaint.Shaded(
                std::sin(std::atan2(p.z, 0.07f * p.x * p.x / 0.44f - 0.02f - p.y) * 7) > 0 ? 1 : 0.955f);
        });
    });
}

MeshRef WedgesModel() {
    return CachedMesh([](MeshBuilder& m) {
        const struct {
            Vec3 position;
            float roll, yaw;
        } wedges[] = {{{-0.05f, -0.14f, -0.2f}, -116, 8},
                      {{0.07f, 0.1f, 0.1f}, -112, -10},
                      {{-0.06f, 0.31f, 0.33f}, -108, 9},
                      {{0.05f, -0.14f, 0.18f}, 125, 5},
                      {{0, -0.1f, 0.02f}, 195, -5}};
        for (const auto& wedge : wedges) {
            // Turning by half of 72 degrees centres the skin on x, and the next turn lays the
            // sharp edge along x with the skin on top. The roll is counted from there.
            m.Add(Wedge())
                .Scaled({0.72f, 1.3f, 0.72f})
                .Turned({0, 36, 0})
                .Turned({0, 0, 90})
                .Turned({wedge.roll, wedge.yaw, 0})
                .At(wedge.position);
        }
    });
}

MeshRef FriesModel() {
    return CachedMesh([](MeshBuilder& m) {
        Random random(4);
        const int perLayer[] = {3, 4, 3, 2};
        for (int layer = 0; layer < 4; ++layer) {
            for (int i = 0; i < perLayer[layer]; ++i) {
                // Centres the row on z: four fries lie at -0.39, -0.13, 0.13 and 0.39.
                const Vec3 position{random.Float(-0.1f, 0.1f), -0.3f + 0.19f * layer,
                                    (i - (perLayer[layer] - 1) / 2.0f) * 0.26f};
                const Vec3 size{random.Float(1.05f, 1.3f), 0.17f, 0.17f};
                AddFry(m, random, size, position,
                       {random.Float(-15, 15), random.Float(-5, 5) + (layer % 2 == 0 ? 7 : -9),
                        random.Float(-4, 4)});
            }
        }
    });
}

MeshRef EmptyBucketModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.31f, 0}, {0.43f, 0.74f}}, 16), kCream).Striped(kMainPaint, 8);
        m.Add(Lathe({{0.42f, 0.7f}, {0.465f, 0.75f}, {0.43f, 0.8f}, {0.39f, 0.74f}}, 16), kCream);
        // Runs from the rim down, the reverse of the outer wall, so that it faces inwards.
        m.Add(Lathe({{0.39f, 0.74f}, {0.28f, 0.06f}}, 16), kCream);
        m.Add(Disc(0.31f, 8), kCream.Shaded(0.7f)).At({0, 0.06f, 0}).Around(2, kRight, {0, 0.03f, 0});
    });
}

MeshRef BucketFillingModel() {
    return CachedMesh([](MeshBuilder& m) {
        constexpr int kCount = 14;
        Random random(2);
        m.Add(Disc(0.4f, 8), kAccentPaint.Shaded(0.75f)).At({0, 0.7f, 0});
        for (int i = 0; i < kCount; ++i) {
            // The square root spreads the fries evenly over the area instead of crowding the
            // middle. Fries further out also lean more, up to about 16.6 degrees for the last.
            const float out = std::sqrt((i + 0.3f) / kCount), yaw = 137.5f * i;
            const Vec3 position =
                Euler(0, yaw, 0) * Vec3{0, 0.94f - 0.14f * out + random.Float(-0.04f, 0.04f), 0.31f * out};
            AddFry(m, random, {0.115f, 0.6f, 0.115f}, position, {17 * out, yaw, random.Float(-7, 7)});
        }
    });
}

MeshRef FriesBucketModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(EmptyBucketModel(), kRed);
        m.Add(BucketFillingModel(), kMainPaint, Mix(kFried, kYellow, 0.85f));
    });
}

}  // namespace spud
