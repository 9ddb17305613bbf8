/*
 * Makes the shared parts of track pieces: motion curves, unshadowed models, signs, bars and posts.
 * Bars and sprite sheets reuse unit meshes and get their size from the object's scale, so one mesh
 * serves every size. Signs that must clear the view derive from a watcher, which runs after the
 * frame's updates and hands its subclass the distance to the main camera.
 */
#include "content/runner/piece_parts.h"

#include "content/runner/scenery.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_atlas.h"

namespace spud {
namespace {

class ShrinkingSign : public CameraWatcher {
    void Follow(Vec3 /*camera*/, float ahead) override {
        constexpr float kFullSizeFrom = 29;  // metres ahead of the camera
        constexpr float kSmallestFrom = 19;
        const float scale = glm::mix(0.5f, 1.0f, glm::smoothstep(kSmallestFrom, kFullSizeFrom, ahead));
        // Beyond 29 metres and within 19 the scale is constant, so the comparison spares the
        // transform a write each frame.
        if (scale != Owner().LocalScale().x) Owner().SetLocalScale(scale);
    }
};

MeshRef UnitQuad() {
    return CachedMesh([](MeshBuilder& m) { m.Add(Quad({1, 1}), kMainPaint); });
}

}  // namespace

void CameraWatcher::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the object keeps its last pose.
    if (!camera) return;
    const Vec3 eye = camera->Owner().Position();
    Follow(eye, Owner().Position().z - eye.z);
}

// The part rests until 0.2, rises until 0.55, hangs until 0.88 and then drops, gaining speed. At
// 0.94 `fall` is 0.5 and the lift still 0.75; at 1 it is 0, so the cycle joins up.
float StrikeLift(float cycle) {
    const float fall = Clamp01((cycle - 0.88f) / 0.12f);
    return glm::smoothstep(0.2f, 0.55f, cycle) * (1 - fall * fall);
}

// Each copy stands in the middle of its own share of the width: four over a width of 8 stand at
// -3, -1, 1 and 3.
MeshPart& InRow(MeshPart& part, int count, float width, Vec3 at) {
    const float step = width / static_cast<float>(count);
    return part.At({(step - width) / 2, at.y, at.z}).Repeated(count, {step, 0, 0});
}

Object& AddUnshadowed(Object& parent, std::string name, MeshRef mesh, Vec3 position, const Material& material) {
    Object& model = AddModel(parent, std::move(name), std::move(mesh), position, material);
    model.Get<MeshRenderer>()->castsShadow = false;
    return model;
}

Object& AddSignIcon(Object& parent, std::string_view sprite, Vec3 position, float size) {
    Object& icon = AddUnshadowed(parent, "Icon", UnitQuad(), position,
                                 {.gloss = 0, .glow = 1, .picture = SpriteNamed(sprite)});
    icon.SetLocalScale(size);
    return icon;
}

Object& AddLightSheet(Object& parent, Vec2 size, Color color, float z) {
    Object& sheet = AddUnshadowed(parent, "Light", UnitQuad(), {0, size.y / 2, z},
                                  {.color = color.WithAlpha(0.35f), .gloss = 0, .glow = 1});
    sheet.SetLocalScale({size, 1});
    return sheet;
}

Object& AddSignMount(Object& parent, Vec3 beam) {
    Object& sign = parent.AddChild("Sign", beam + Vec3{0, 0.1f, -0.62f});
    sign.SetLocalEulerAngles({20, 0, 0});
    return sign;
}

void ShrinkWhenNear(Object& sign) { sign.Add<ShrinkingSign>(); }

void AddBar(Object& parent, Vec3 from, Vec3 to, float radius, Color color) {
    const MeshRef unit =
        CachedMesh([](MeshBuilder& m) { m.Add(Cylinder(1, 1, 0, 8), kMainPaint).Turned(kAlongZ); });
    Object& bar =
        AddModel(parent, "Bar", unit, (from + to) / 2.0f, {.color = color, .gloss = 0.4f, .glow = 0.1f});
    // The up direction must not be parallel to the bar. A bar with equal z at both ends may be
    // vertical, so it uses forward; any other cannot be vertical, so up will do.
    bar.SetLocalRotation(LookRotation(to - from, from.z == to.z ? kForward : kUp));
    bar.SetLocalScale({radius, radius, glm::distance(from, to)});
}

void AddPostFromGround(Object& parent, Vec3 top, float radius, Color color) {
    // kGroundY is a world height, so the parent's height is taken off to make it local.
    AddBar(parent, {top.x, kGroundY - parent.Position().y, top.z}, top, radius, color);
}

}  // namespace spud
