/*
 * Judges generated meshes by figures summed over their triangles instead of by comparing vertices.
 * Measure turns a mesh into volume, area and orientation, and the tests hold these against plain
 * geometry or against each other. A table of shapes is measured both raw and as mirrored pairs;
 * the other tests cover a concave outline, the fixed order of transforms and two-paint stripes.
 */
#include "platform/render/mesh_builder.h"

#include "support/runtime_test.h"

namespace spud {
namespace {

struct Measures {
    float volume = 0;  ///< negative when inside out
    Vec3 opening{0};   ///< the faces' areas as vectors, which cancel out on a closed shape
    float area = 0;
    float accentArea = 0;
    int inwardNormals = 0;
};

Measures Measure(const Mesh& mesh) {
    Measures sum;
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin. The sum is
    // independent of where the mesh stands only if the surface is closed, so volume means little
    // unless opening is about zero.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
        const Vertex a = corner(0), b = corner(1), c = corner(2);
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position) / 2.0f;
        sum.volume += glm::dot(a.position, face) / 3;
        sum.opening += face;
        sum.area += glm::length(face);
        if (a.tint == Tint::Accent) sum.accentArea += glm::length(face);
        // The small negative limit lets rounding and faces without area pass, so a corner counts
        // only when its normal clearly points against the winding.
        for (const Vertex& vertex : {a, b, c}) sum.inwardNormals += glm::dot(vertex.normal, face) < -1e-6f;
    }
    return sum;
}

// A 3 by 3 square less a 1 by 2 notch: area 7, outline 16 long. The last point lies on the
// straight bottom edge, so the outline also has a corner of 180 degrees.
const std::vector<Vec2> kClockwiseU{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {1.5f, 0}};

TEST(Shapes, AreClosedAndFaceOutwardsAlsoWhenMirrored) {
    const struct {
        const char* name;
        Mesh shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.1f), 5.9f},
        {"box rounded to a ball", RoundedBox({2, 2, 2}, 5, 6), 4.19f},
        {"cylinder", Cylinder(1, 2, 0.05f, 24), 6.28f},
        {"cone", Cone(1, 0, 3, 0, 24), 3.14f},
        {"ellipsoid", Ellipsoid({2, 4, 1}, 24), 4.19f},
        {"lump", Lump({2, 2, 2}, 7, 0.1f, 24), 4.19f},
        {"capsule", Capsule(1, 4, 24), 10.47f},
        {"torus", Torus(2, 0.5f, 32, 16), 9.87f},
        {"arch", Arc(4, 0.25f, 0, 180, 16, 16), 2.47f},
        {"lathe", Lathe({{0, 0}, {1, 0, Corner::Hard}, {1, 1}, {1, 2, Corner::Hard}, {0, 2}}, 24), 6.28f},
        {"bevelled star", Extrusion(StarOutline(5, 2, 1), 1, 0.05f), 5.85f},
        {"curved tube", Tube(Curve({{0, 0, 0}, {0, 5, 0}, {0, 10, 1}}), 0.2f, 16), 1.27f},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const Measures pair = Measure(*BuildMesh([&](MeshBuilder& m) {
            m.Add(entry.shape, kWhite).At({3, 1, 0}).MirroredX();
        }));
        // Both halves must count as positive: a mirrored copy that kept its winding would have a
        // negative volume and bring the sum to about zero. The 6 percent leaves room for facets,
        // as a 24-sided circle has about 1.1 percent less area than a round one.
        EXPECT_NEAR(pair.volume / 2, entry.volume, entry.volume * 0.06f);
        EXPECT_EQ(pair.inwardNormals, 0);
        EXPECT_THAT(Measure(entry.shape).opening, IsNear(Vec3{0}));
    }
}

TEST(Shapes, ConcaveExtrusionLeavesItsNotchOpen) {
    const Measures u = Measure(Extrusion(kClockwiseU, 2));
    EXPECT_NEAR(u.volume, 7 * 2, 1e-3f);
    EXPECT_NEAR(u.area, 2 * 7 + 16 * 2, 1e-3f);
}

TEST(MeshBuilder, ScalesTurnsMovesThenCopiesWhateverTheOrderOfCalls) {
    const MeshRef mesh = BuildMesh([](MeshBuilder& m) {
        m.Add(Box({1, 1, 1}), kWhite)
            .Repeated(3, {0, 0, 2})
            .On({5, 1, 0})
            .Turned({0, 0, 90})
            .Scaled({4, 2, 1})
            .MirroredX();
    });
    EXPECT_EQ(mesh->TriangleCount(), 6 * 12);
    // The unit box is scaled to 4 by 2 by 1 and turned to 2 by 4 by 1. It rests on y = 1 and so
    // reaches 5; x spans 4 to 6, with the mirror image at -6 to -4. Three copies set 2 apart end
    // at z = 4 + 0.5.
    EXPECT_THAT(mesh->bounds.min, IsNear(Vec3{-6, 1, -0.5f}));
    EXPECT_THAT(mesh->bounds.max, IsNear(Vec3{6, 5, 4.5f}));
}

TEST(MeshBuilder, StripesPaintHalfAndKeepTheShape) {
    const MeshRef hazard = BuildMesh([](MeshBuilder& m) {
        m.Add(Box({4, 1, 1}), kWhite).Banded(kAccentPaint, {1, 1, 0}, 0.5f);
    });
    const MeshRef drum =
        BuildMesh([](MeshBuilder& m) { m.Add(Cylinder(1, 1, 0, 12), kWhite).Striped(kAccentPaint, 3); });
    for (const MeshRef& mesh : {hazard, drum})
        EXPECT_NEAR(Measure(*mesh).accentArea, Measure(*mesh).area / 2, 1e-3f);
    EXPECT_NEAR(Measure(*hazard).volume, 4, 1e-3f);
}

}  // namespace
}  // namespace spud
