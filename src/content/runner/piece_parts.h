#pragma once

// What the families of track pieces are built from.

#include <map>
#include <string_view>
#include <tuple>

#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/runner/track_measures.h"
#include "platform/render/mesh_builder.h"

namespace spud {

/// The x of a support that stands just clear of the track.
inline constexpr float kSupportX = track::kHalfWidth + 0.55f;
/// The turns that lay an upright shape along x, and along z.
inline constexpr Vec3 kAlongX{0, 0, 90};
inline constexpr Vec3 kAlongZ{90, 0, 0};
inline constexpr Material kEnamel{.gloss = 0.45f, .glow = 0.15f};

/// Like CachedMesh, for a mesh that `describe(MeshBuilder&, sizes...)` makes to measure: one for each set of
/// sizes, so that pieces of one size are drawn together. It is kept only while something shows it, since each
/// level has sizes of its own.
template <auto describe, class... Sizes>
MeshRef MadeToMeasure(Sizes... sizes) {
    static std::map<std::tuple<Sizes...>, std::weak_ptr<const Mesh>> meshes;
    std::weak_ptr<const Mesh>& kept = meshes[{sizes...}];
    MeshRef mesh = kept.lock();
    if (!mesh) {
        mesh = BuildMesh([&](MeshBuilder& m) { describe(m, sizes...); });
        kept = mesh;
    }
    return mesh;
}

/// -1 on the left of the track, otherwise 1.
inline float SideOf(float x) { return x < 0 ? -1.0f : 1.0f; }
/// Goes from 0 to 1, to -1 and back to 0 as `cycle` goes from 0 to 1.
inline float Sway(float cycle) { return std::sin(2 * kPi * cycle); }
/// How far a striking part is lifted, 0..1: down at the start of its cycle, slowly up, and suddenly down again.
float StrikeLift(float cycle);

/// Adds `count` copies of a part, spread evenly over `width` about x = 0, at the y and z of `at`.
MeshPart& InRow(MeshPart& part, int count, float width, Vec3 at);

/// Adds a model that casts no shadow, for what lies flat or is too fine to throw one.
Object& AddUnshadowed(Object& parent, std::string name, MeshRef mesh, Vec3 position = Vec3{0},
                      const Material& material = kEnamel);
/// Adds a square sprite that faces -z and is equally bright in any light.
Object& AddSignIcon(Object& parent, std::string_view sprite, Vec3 position, float size);
/// Adds a see-through sheet of light that stands on the floor, across the track.
Object& AddLightSheet(Object& parent, Vec2 size, Color color, float z = 0);
/// The base of what keeps out of the camera's way.
class CameraWatcher : public Component {
protected:
    /// `ahead` is how far the object is in front of the camera, along z.
    virtual void Follow(Vec3 camera, float ahead) = 0;

private:
    void LateUpdate() override;
};

/// Adds the child "Sign" before the middle of a beam, tilted towards a camera that looks down.
Object& AddSignMount(Object& parent, Vec3 beam);
/// Has a sign above the track shrink as the camera comes up, when it has been read and would hide the way
/// ahead.
void ShrinkWhenNear(Object& sign);
/// Adds a round bar between two points. All bars are drawn together.
void AddBar(Object& parent, Vec3 from, Vec3 to, float radius, Color color);
/// Adds a bar from the land up to `top`. `parent` must not be tilted.
void AddPostFromGround(Object& parent, Vec3 top, float radius, Color color);

}  // namespace spud
