/*
 * Builds the bin: a can, a lid that swings open, a floor zone to step on and two hidden effects.
 * AddBin places the pieces around an origin on the floor and then hands the inside point, the
 * animator and the effects to the Trash component. The lid's model, its place and its clip depend
 * on one another, so they must be changed together.
 */
#include "content/art/effects.h"
#include "content/art/model.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/restaurant/stations/stations.h"
#include "idle/production/trash.h"
#include "idle/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kHeight = 1.3f;
constexpr float kRadius = 0.62f;

MeshRef CanModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.5f, 0}, {kRadius - 0.03f, kHeight}}, 16), kDarkGreen)
            .Striped(kDarkGreen.Shaded(0.85f), 8);
        m.Add(Torus(kRadius - 0.03f, 0.06f, 16, 4), kSteel).At({0, kHeight, 0});
        m.Add(Disc(kRadius - 0.04f), kInk).At({0, kHeight - 0.04f, 0});
        m.Add(RoundedBox({0.36f, 0.08f, 0.3f}, 0.03f), kSteel).At({0, 0.1f, -0.6f});
    });
}

/// Hinged at its origin, on the far rim.
MeshRef LidModel() {
    // The shapes lie one radius in front of the origin and AddBin moves the lid one radius back,
    // so -0.62 + 0.62 puts it over the middle of the can while it turns about the rim.
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cone(kRadius + 0.04f, 0.4f, 0.2f, 0.04f, 14), kGreen).On({0, 0.02f, -kRadius});
        m.Add(Arc(0.17f, 0.05f, 0, 180, 5, 4), kSteel).At({0, 0.2f, -kRadius});
    });
}

SharedController LidController() {
    // Built on the first call and shared from then on.
    static const SharedController kController = [] {
        AnimatorController controller;
        controller.AddTriggered("close", {}, 0.2f);
        // The clip finds its piece by name, so "Lid" must match the name that AddBin gives the
        // model.
        controller.AddTriggered("open", Clip::Once(0.3f).On("Lid").TurnX(Ramp(0, 95, Ease::OutBack)), 0.05f);
        return controller.Share();
    }();
    return kController;
}

/// An effect that runs for as long as it is shown.
Object& AddHiddenEffect(Object& bin, std::string name, ParticleSettings settings) {
    // Changes this function's own copy, so the caller's settings stay as they were.
    settings.playWhenEnabled = true;
    Object& effect = AddEffect(bin, std::move(name), std::move(settings), kUp * kHeight).Owner();
    effect.SetActive(false);
    return effect;
}

}  // namespace

void AddBin(RestaurantParts& parts) {
    Object& root = parts.scene.Add("Bin", plan::kBin);
    AddModel(root, "Can", CanModel());
    // At the top of the can and on its far rim, where the hinge belongs.
    AddModel(root, "Lid", LidModel(), {0, kHeight, kRadius});
    AddFootprint(root, Vec2{2 * kRadius});
    // The zone is planned in world coordinates, hence the subtraction of the bin's own place.
    AddFloorZone(root, "Canvas", "BinZone", Tags::Trash, plan::kBinZone - plan::kBin,
                 {"trash", kDarkSteel, false, 1.8f});

    ParticleSettings whiff = effects::Steam();
    whiff.colors = {kLime.WithAlpha(0.45f)};
    Trash& trash = root.Add<Trash>();
    trash.insidePoint = root.AddChild("Inside", kUp * 0.5f);
    // Sits on the root, above the lid that its clip turns.
    trash.coverAnimator = root.Add<Animator>(LidController());
    trash.coverAnimationActive = true;
    trash.dirtVFXinside = AddHiddenEffect(root, "Whiff", whiff);
    trash.dirtVFXdust = AddHiddenEffect(root, "Dust", effects::DustPuff());
    // Not fresh buckets: whoever comes by with a mixed stack means to keep those.
    trash.itemsCanThrown = {std::string(Tags::DirtyChickenBucket), std::string(Tags::ChickenBucketPackage),
                            std::string(Tags::Ball)};
}

}  // namespace spud
