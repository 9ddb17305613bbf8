#include "content/runner/potato_template.h"

#include "content/art/model.h"
#include "content/art/potato_models.h"
#include "content/runner/track_measures.h"
#include "content/shop/potato_skins.h"
#include "platform/animation/animator.h"
#include "platform/animation/follow_constraint.h"
#include "platform/animation/spin.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "runner/potato.h"
#include "runner/potato_link.h"
#include "runner/track_tags.h"

namespace spud {
namespace {

constexpr float kModelScale = 1.17f;
constexpr float kMostSkew = 16;  // degrees
/// Degrees a second. True rolling would be three times this, and a blur.
constexpr float kRollSpeed = 430;

const SharedController& Wiggle() {
    static const SharedController controller =
        AnimatorController::Playing(Clip::Looping(0.5f)
                                        .TurnY(Swing(14))
                                        .TurnZ(Swing(7, 0.25f))
                                        .MoveY({{0, 0}, {0.25f, 0.2f}, {0.5f, 0}, {0.75f, 0.2f}}));
    return controller;
}

void AddModels(Object& potato) {
    Object& holder = potato.AddChild("_Holder");
    holder.SetRotation(kNoRotation);  // so that the models' axes are the track's
    // Each lies a little askew, or a long line would melt into one sausage.
    const float skew = Random(potato.Id()).Float(-kMostSkew, kMostSkew);
    const std::pair<const char*, MeshRef> shapes[] = {{"Whole", WholePotatoModel()},
                                                      {"Peeled", PeeledPotatoModel()},
                                                      {"Wedges", WedgesModel()},
                                                      {"Fries", FriesModel()}};
    for (const auto& [name, mesh] : shapes) {
        Object& model = AddModel(holder, name, mesh, Vec3{0}, PotatoColors{}.Raw());
        model.SetLocalScale(kModelScale);
        model.SetLocalEulerAngles({0, skew, 0});
        model.SetActive(holder.ChildCount() == 1);
    }
    for (const int whole : {0, 1}) holder.Child(whole)->Add<Spin>(kRight * kRollSpeed).SetEnabled(false);
    for (const int cut : {2, 3}) holder.Child(cut)->Add<Animator>(Wiggle()).SetEnabled(false);
}

}  // namespace

void BuildPotato(Object& root, const GameData& data) {
    root.name = "Potato";
    root.tag = track_tags::kLoosePotato;
    root.SetEulerAngles(PlatformManager::kPotatoAngles);
    AddModels(root);
    root.Add<KinematicBody>();
    root.Add<SphereCollider>(track::kPotatoRadius).AsTrigger();

    FollowConstraint& constraint = root.Add<FollowConstraint>();
    // The link smooths x, so that the line bends as it is steered. Each potato keeps its own height, which the
    // ramps and the fryer's dip move, so that it rides down a deck's end and dips in the oil by itself.
    constraint.followX = constraint.followY = false;
    constraint.SetEnabled(false);

    AddPotatoSkins(root, data);
    root.Add<PotatoX>().TypeOfPotato = PotatoX::PotatoType::KabukluNormal;
    root.Add<PlatformManager>().SetEnabled(false);
}

}  // namespace spud
