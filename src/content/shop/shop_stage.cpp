/*
 * Builds the shop's showroom and the items that stand in it. AddShopStage makes the camera, light,
 * room and turning platform; AddShopPreview then adds one hidden object per item, with a turntable
 * that carries the model, and returns it with a portrait for the card. Items and platform turn at
 * the same rate, so an item seems fixed to the disc. The scale of a model belongs to the model
 * itself, because the turntable's own scale is rewritten by PopIn.
 */
#include "content/shop/shop_stage.h"

#include "content/art/model.h"
#include "content/game_data.h"
#include "content/runner/till_models.h"
#include "content/runner/tool_models.h"
#include "content/shop/potato_skins.h"
#include "content/ui/flourishes.h"
#include "platform/animation/spin.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/particles.h"
#include "platform/render/portraits.h"
#include "platform/render/sky.h"

namespace spud {
namespace {

using namespace palette;
using Types = ShopItemTypes::Types;

constexpr Vec3 kStagePosition{-1000, 0, 0};  ///< beyond the fog of any level
constexpr float kPlatformRadius = 2.5f;
constexpr float kTallestItem = 3.4f;
constexpr float kWallZ = 5.5f;
// A full turn takes 360 / 32 = 11.25 seconds.
constexpr Vec3 kTurnRate{0, -32, 0};  ///< degrees a second

/// A disc whose triangles meet in the middle, so that it can be striped.
Mesh Pie(float radius, int sides) { return Lathe({{radius, 0}, {0, 0}}, sides); }

/// High on the wall, where only tall screens see it.
void DescribeBunting(MeshBuilder& m) {
    constexpr Color kFlags[] = {kRed, kCream, kYellow, kPink};
    std::vector<Vec3> cord;
    // The cord is a parabola, lowest in the middle: 5.7 high at x = 0 and about 7.3 at the ends, x
    // = 6.8 either way.
    for (int i = -8; i <= 8; ++i) {
        const float x = 0.85f * static_cast<float>(i);
        cord.push_back({x, 5.7f + 0.035f * x * x, kWallZ - 0.1f});
        // The slope of the cord is 0.07x, which is close to 4x degrees, so each flag hangs square
        // to it. Adding 8 keeps the colour index from going negative.
        m.Add(Extrusion({{-0.36f, 0}, {0.36f, 0}, {0, -0.8f}}, 0.03f), kFlags[(i + 8) % 4])
            .Turned({0, 0, 4 * x})
            .At(cord.back());
    }
    m.Add(Tube(cord, 0.035f, 4), kCream);
}

void DescribeRoom(MeshBuilder& m) {
    DescribeBunting(m);
    // A centimetre below the squares, so that the two surfaces do not flicker through each other.
    m.Add(Tile({40, 40}), kCream).At({0, -0.01f, -5});
    // Squares of 1.5 stand 3 apart, and odd rows start 1.5 further right, which gives a chequered
    // floor. The first row is centred 0.75 in front of the wall and so touches it.
    for (int row = 0; row < 8; ++row) {
        const Vec3 first{-9 + 1.5f * static_cast<float>(row % 2), 0,
                         kWallZ - 0.75f - 1.5f * static_cast<float>(row)};
        m.Add(Tile({1.5f, 1.5f}), Mix(kCoral, kCream, 0.45f)).At(first).Repeated(7, {3, 0, 0});
    }
    m.Add(Box({24, 1.1f, 0.3f}), kTeal).On({0, 0, kWallZ});
    m.Add(RoundedBox({24, 0.2f, 0.5f}, 0.08f), kCream).At({0, 1.15f, kWallZ});
    for (const Vec3 spot : {Vec3{-4.3f, 0, 3.6f}, Vec3{4.3f, 0, 3.6f}}) {
        m.Add(FriesBucketModel()).Scaled(2.1f).At(spot);
    }
}

void DescribeRays(MeshBuilder& m) {
    // The disc is made lying flat; the turn stands it up to face the camera.
    m.Add(Pie(18, 24), Hex(0x62C9FA)).Striped(Hex(0x9BE0FF), 12).Turned({-90, 0, 0});
}

void DescribePlatform(MeshBuilder& m) {
    m.Add(Cylinder(kPlatformRadius + 0.3f, 0.22f, 0.07f, 40), kGold).On(Vec3{0});
    // Ends at 0.48, so the striped disc at 0.5 lies just above it and the two do not flicker.
    m.Add(Cylinder(kPlatformRadius, kShopPlatformTop - 0.02f, 0.08f, 40), kRed).On(Vec3{0});
    m.Add(Pie(kPlatformRadius - 0.2f, 40), kSnow)
        .Striped(Mix(kGlass, kSnow, 0.5f), 10)
        .At({0, kShopPlatformTop, 0});
    m.Add(Sphere(0.085f, 8), kCream).At({0, 0.33f, kPlatformRadius}).Around(20);
}

void AddView(Object& stage) {
    // Tilted down past the platform, which lifts it clear of the cards.
    Object& eye = stage.AddChild("ShopCamera", {0, 6.6f, -19});
    eye.SetLocalEulerAngles({25.5f, 0, 0});
    auto& shot = eye.Add<VirtualCamera>();
    shot.priority = 100;
    shot.blendTime = 0;
    shot.fieldOfView = 42;

    auto& light = stage.Add<Sky>();
    light.sunAngles = {50, 25, 0};
    light.shadowDistance = 32;
}

/// Scales a model so that it stays on the platform however it is turned, and stands it in the middle.
void FitToPlatform(Object& model) {
    // Starts inside out, so that the first vertex sets both corners.
    Vec3 low{kInfinity}, high{-kInfinity};
    for (const ModelPart& part : PartsOf(model)) {
        for (const Vertex& vertex : part.mesh->vertices) {
            const Vec3 point{part.matrix * Vec4{vertex.position, 1}};
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    const Vec3 size = high - low, middle = (low + high) / 2.0f;
    // The diagonal of the footprint is what sweeps round as the model turns, so that must fit the
    // platform's width of 5. A model 3 by 4 and 2 tall has a diagonal of 5: the width allows a
    // scale of 1, the height 3.4 / 2 = 1.7, and the smaller wins.
    const float scale =
        std::min(2 * kPlatformRadius / glm::length(Vec2{size.x, size.z}), kTallestItem / size.y);
    model.SetLocalScale(scale);
    // The offset is scaled too, since the model's points are scaled before they are moved. It
    // brings the lowest point to height 0.
    model.SetLocalPosition(-scale * Vec3{middle.x, low.y, middle.z});
}

Sprite StandPotato(Object& turntable, const GameData& data, int skin) {
    Object& potato = AddPotatoLook(turntable, data, skin);
    potato.SetLocalScale(2.15f);
    potato.SetLocalPosition({0, 1.05f, 0});
    potato.Add<Bob>(Vec3{0, 0.1f, 0});
    return PotatoSkinPortrait(data, skin);
}

Sprite StandTool(Object& turntable, Types type, int skin) {
    Object& model = turntable.AddChild("Tool");
    type == Types::Pos ? AddTillLook(model, skin) : AddToolLook(model, type, skin);
    FitToPlatform(model);
    // Particles keep their size, and would swamp a model that is scaled down.
    for (const Ref<ParticleSystem>& effect : model.GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        effect->SetEnabled(false);
    }
    return PortraitOf(ShopItemTypes::NameOf(type) + std::to_string(skin), PartsOf(model),
                      {.viewAngles = {22, -24, 0}});
}

}  // namespace

Object& AddShopStage(Object& parent) {
    Object& stage = parent.AddChild("Stage", kStagePosition);
    AddView(stage);
    AddModel(stage, "Room", CachedMesh([](MeshBuilder& m) { DescribeRoom(m); }));
    // Stands behind the wall, whose back is at kWallZ + 0.15, and shows above it.
    Object& rays = AddModel(stage, "Rays", CachedMesh([](MeshBuilder& m) { DescribeRays(m); }),
                            {0, 1.2f, kWallZ + 0.2f}, {.gloss = 0, .glow = 1});
    rays.Get<MeshRenderer>()->castsShadow = false;
    rays.Add<Spin>(Vec3{0, 0, 5});
    AddModel(stage, "Platform", CachedMesh([](MeshBuilder& m) { DescribePlatform(m); })).Add<Spin>(kTurnRate);
    return stage;
}

ShopPreview AddShopPreview(Object& stage, const GameData& data, Types type, int index) {
    Object& root = stage.AddChild(ShopItemTypes::NameOf(type) + "Preview" + std::to_string(index),
                                  {0, kShopPlatformTop, 0});
    Object& turntable = root.AddChild("Turntable");
    turntable.SetLocalEulerAngles({0, 40, 0});
    turntable.Add<Spin>(kTurnRate);
    // Sets the scale outright and ends at 1, so it must sit on the turntable and not on the model,
    // whose fitted scale it would overwrite.
    turntable.Add<PopIn>();
    const Sprite portrait =
        type == Types::Potato ? StandPotato(turntable, data, index) : StandTool(turntable, type, index);
    // Hidden only once the model is complete and its portrait has been asked for.
    root.SetActive(false);
    return {root, portrait};
}

}  // namespace spud
