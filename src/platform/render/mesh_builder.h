#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/shapes.h"

namespace spud {

/// A fixed colour, or a shade of one of the material's.
struct Paint {
    Color color;
    Tint tint;

    constexpr Paint(Color color = kWhite, Tint tint = Tint::None) : color(color), tint(tint) {}
    /// Darker below 1.
    constexpr Paint Shaded(float factor) const { return {color.Shaded(factor), tint}; }
};

inline constexpr Paint kMainPaint{kWhite, Tint::Main};
inline constexpr Paint kAccentPaint{kWhite, Tint::Accent};

/// One shape of a model. Whatever the order of the calls, it is scaled, then turned, then moved, like an
/// object, and its copies are made last.
class MeshPart {
public:
    explicit MeshPart(Mesh shape) : shape(std::move(shape)) {}

    MeshPart& At(Vec3 point);
    /// Like At, but the part's lowest point rests at the height of `point`.
    MeshPart& On(Vec3 point);
    /// A second turn comes on top of the first.
    MeshPart& Turned(Vec3 degrees) { return Turned(Euler(degrees)); }
    MeshPart& Turned(Quat turn);
    MeshPart& Scaled(Vec3 factors);
    MeshPart& Scaled(float factor) { return Scaled(Vec3{factor}); }

    // Copies, in the model's space. Each call also copies the copies made so far.

    MeshPart& MirroredX();
    MeshPart& MirroredZ();
    /// `count` in all, each `step` from the one before.
    MeshPart& Repeated(int count, Vec3 step);
    /// `count` in all, evenly about an axis through `center`.
    MeshPart& Around(int count, Vec3 axis = kUp, Vec3 center = Vec3{0});

    // Colour, in the shape's own space and in the order of the calls.

    /// Blends from the present colour at the bottom to `top`.
    MeshPart& Gradient(Color top);
    /// Darkens towards the bottom, down to `factor`; this also works on the material's colours.
    MeshPart& ShadedBelow(float factor = 0.75f);
    /// Asks for each vertex, so colours blend. Keep to one tint.
    MeshPart& Painted(const std::function<Paint(Vec3 point)>& paintAt);
    /// Asks for each triangle, so colours meet in crisp edges.
    MeshPart& PaintedFaces(const std::function<Paint(Vec3 center, Vec3 normal)>& paintAt);
    /// `count` upright stripes on a round shape, whose sides must be a multiple of twice that.
    MeshPart& Striped(Paint paint, int count);
    /// Cuts any shape into slices `width` thick along `direction`, and paints every other one, beginning at
    /// the origin. A slanted direction gives hazard stripes.
    MeshPart& Banded(Paint paint, Vec3 direction, float width);
    /// Shades each triangle flat, like a cut gem.
    MeshPart& Faceted();

private:
    friend class MeshBuilder;

    MeshPart& Copied(int count, const Mat4& step);
    Mat4 Pose() const;

    Mesh shape;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    bool rests = false;
    std::vector<Mat4> copies{Mat4{1}};
};

/// Merges parts into one mesh, a line to a part:
///
///     m.Add(Cylinder(0.3f, 0.2f), kBlack).Turned({0, 0, 90}).At({0.8f, 0.3f, 1}).MirroredX().MirroredZ();
class MeshBuilder {
public:
    MeshPart& Add(Mesh shape, Paint paint);
    /// Adds a finished model in its own colours.
    MeshPart& Add(const MeshRef& model);
    /// The same, with its Tint::Main and Tint::Accent replaced by these paints.
    MeshPart& Add(const MeshRef& model, Paint main, Paint accent = kAccentPaint);

    MeshRef Build() const;

private:
    std::deque<MeshPart> parts;  ///< a deque, so that references to parts stay good
};

/// The mesh that `describe(MeshBuilder&)` makes.
template <class Describe>
MeshRef BuildMesh(Describe describe) {
    MeshBuilder builder;
    describe(builder);
    return builder.Build();
}

/// Like BuildMesh, but built once for the whole process. Each lambda has a type, and so a mesh, of its own:
///
///     MeshRef BallModel() { return CachedMesh([](MeshBuilder& m) { m.Add(Sphere(1), kMainPaint); }); }
template <class Describe>
MeshRef CachedMesh(Describe describe) {
    static_assert(std::is_empty_v<Describe>, "a cached mesh cannot depend on captured values");
    static const MeshRef mesh = BuildMesh(describe);
    return mesh;
}

}  // namespace spud
