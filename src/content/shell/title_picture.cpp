/*
 * Builds the title scene from cached meshes and small looping animation components; nothing here
 * runs per frame. AddTitlePicture sets up the camera and sky, then the countryside, then a stage
 * at the origin carrying floor, chef and dancers, and last the canvas with logo and motto. The
 * Describe functions pour many still parts into one mesh, while whatever moves on its own is a
 * separate object. The hops and the chef's wave share kBeat, which keeps them in time.
 */
#include "content/shell/title_picture.h"

#include "content/art/built_props.h"
#include "content/art/mascot.h"
#include "content/art/model.h"
#include "content/art/nature_props.h"
#include "content/art/potato_models.h"
#include "content/ui/backdrop.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/panels.h"
#include "platform/animation/spin.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/sky.h"
#include "platform/scene/world.h"
#include "platform/ui/screen_cover.h"

namespace spud {
namespace {

constexpr float kBeat = 0.55f;  ///< seconds from hop to hop
constexpr float kPodiumHeight = 1.1f;
// Between the podium's rim, 1.95 from the middle, and the edge of the cream floor at 4, so the
// ring runs over open floor.
constexpr float kDanceRadius = 3.1f;
constexpr int kDancerCount = 12;

MeshRef StageModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cylinder(4.3f, 0.3f, 0.1f, 48), palette::kRed);
        m.Add(Cylinder(4, 0.34f, 0.05f, 48), palette::kCream);
        m.Add(Cylinder(1.8f, kPodiumHeight, 0, 40), kWhite).Striped(palette::kRed, 10).On({0, -0.05f, 0});
        // The rim is 0.24 high and placed by its centre, so half of that below kPodiumHeight puts
        // its top at 1.1, where the chef stands.
        m.Add(Cylinder(1.95f, 0.24f, 0.1f, 40), palette::kGold).At({0, kPodiumHeight - 0.12f, 0});
    });
}

MeshRef DancerFaceModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Ellipsoid({0.3f, 0.34f, 0.2f}), kWhite).At({0.19f, 0.17f, 0.36f}).MirroredX();
        m.Add(Sphere(0.08f), palette::kInk).At({0.18f, 0.18f, 0.43f}).MirroredX();
        m.Add(Arc(0.14f, 0.03f, 205, 335), palette::kInk).At({0, 0.04f, 0.44f});
    });
}

/// The line dances round the podium, turning from raw potatoes into fries along its length.
void AddDancers(Object& stage) {
    const PotatoColors colors;
    // Half the cream floor's height of 0.34, which is where its top lies.
    Object& line = stage.AddChild("Line", {0, 0.17f, 0});
    line.Add<Spin>(Vec3{0, -38, 0}).useUnscaledTime = true;
    for (int i = 0; i < kDancerCount; ++i) {
        // One rotation both places a dancer on the ring and turns it to look outwards: with twelve
        // dancers, number 3 stands at 90 degrees.
        const Quat bearing = Euler(0, 360.0f * static_cast<float>(i) / kDancerCount, 0);
        Object& dancer = line.AddChild("Dancer", bearing * kForward * kDanceRadius);
        dancer.SetLocalRotation(bearing);
        // Each dancer is a quarter beat ahead of the one before, so the hops run round as a wave.
        // Twelve quarters make three whole beats, which closes the ring without a seam; a count
        // that is not a multiple of four would show one.
        dancer.Add<Hop>(0.6f, kBeat).headStart = kBeat * static_cast<float>(i) / 4;
        if (i % 4 == 3) {
            AddModel(dancer, "Fries", FriesBucketModel()).SetLocalScale(1.15f);
        } else {
            const MeshRef potato = i % 4 == 2 ? PeeledPotatoModel() : WholePotatoModel();
            // The face is a child of the potato, so its coordinates count from the potato's centre
            // and not from the floor.
            AddModel(AddModel(dancer, "Potato", potato, {0, 0.42f, 0}, colors.Raw()), "Face",
                     DancerFaceModel());
        }
    }
}

void AddChef(Object& stage) {
    Object& chef = AddMascot(stage, {0, kPodiumHeight, 0});
    // The camera stands on the negative z side, so the chef needs half a turn to face it.
    chef.SetLocalEulerAngles({0, 180, 0});
    chef.SetLocalScale(1.3f);
    chef.Add<Hop>(0.22f, kBeat);
    chef.Find("WavingArm")->Add<Sway>(20.0f, kBeat);
}

void DescribeFarm(MeshBuilder& m) {
    m.Add(BarnModel()).Turned({0, -20, 0}).At({-9, 0, 25});
    m.Add(SiloModel()).At({-13, 0, 32});
    m.Add(WindmillModel()).At({11.5f, 0, 32});
    m.Add(RoundTreeModel(), palette::kLeaf).At({7.6f, 0, 12});
    m.Add(FruitTreeModel(), palette::kLeaf, palette::kRed).At({-7, 0, 10});
    // The row is repeated before it is mirrored: x runs 6, 10, 14, 18 while z goes from 44 to 53,
    // and the mirror adds the same four on the left.
    m.Add(PoplarModel(), palette::kDarkGreen).At({6, 0, 44}).Repeated(4, {4, 0, 3}).MirroredX();
    m.Add(FenceModel(), palette::kCream).Turned({0, 90, 0}).At({-12, 0, 7.5f}).Repeated(8, {3, 0, 0});
    m.Add(HayBaleModel()).Turned({0, 30, 0}).At({5.2f, 0, 5});
    m.Add(BushModel(), palette::kLeaf).At({-5.2f, 0, 4.6f});
    m.Add(FlowerModel(), kWhite).Around(17).At({4.9f, 0, 0});
    m.Add(FlowerModel(), palette::kPink).Around(13).At({0, 0, -5.7f});
    m.Add(TuftModel(), palette::kLeaf).Scaled(0.7f).Around(19).At({6.6f, 0, 0.6f});
}

void DescribeDistance(MeshBuilder& m) {
    m.Add(Tile({600, 600}), palette::kGrass);
    m.Add(HillModel(), palette::kLeaf).Scaled({24, 9, 14}).At({-25, 0, 88});
    m.Add(HillModel(), palette::kLime).Scaled({28, 12, 14}).At({24, 0, 98});
    m.Add(HillModel(), palette::kGrass).Scaled({30, 8, 14}).At({0, 0, 112});
    m.Add(CloudModel(), kWhite).At({-14, 11, 60});
    m.Add(CloudModel(), kWhite).At({11, 12, 70});
    m.Add(CloudModel(), kWhite).At({9, 33, 52});
}

void AddCountryside(Scene& scene) {
    Object& land = scene.Add("Countryside");
    AddModel(land, "Farm", CachedMesh([](MeshBuilder& m) { DescribeFarm(m); }));
    Object& distance = AddModel(land, "Distance", CachedMesh([](MeshBuilder& m) { DescribeDistance(m); }));
    // Shadows are switched per renderer, which is why the ground, hills and clouds are a mesh
    // apart from the farm.
    distance.Get<MeshRenderer>()->castsShadow = false;
}

void AddLettering(Scene& scene) {
    Object& canvas = MakeScreenCanvas(scene.Add("TitleCanvas"), canvas_order::kTitle);
    canvas.Add<ScreenCover>();
    Object& logo = AddLogo(canvas, {0.5f, 0.83f}, {0, 0}, 980);
    logo.Add<PopIn>(0.25f);
    Text& motto = AddRibbon(canvas, "Peel it. Fry it. Sell it!", At({0.5f, 0.06f}, {0, 0}, {800, 124}));
    // The text sits inside the ribbon, so the effect goes on its parent to bring in band and words
    // together.
    motto.Owner().Parent()->Add<PopIn>(0.7f);
}

}  // namespace

void AddTitlePicture(Scene& scene) {
    Object& camera = scene.Add("TitleCamera", {0, 6.2f, -14});
    // Tilted down by 10 degrees from a height of 6.2, the line of sight passes about 3.7 above the
    // stage's middle, 14 away. The dance thus lies low in the picture and leaves the top to the
    // logo.
    camera.SetEulerAngles({10, 0, 0});
    camera.Add<Camera>().fieldOfView = 56;
    camera.Add<Bob>(Vec3{0.3f, 0, 0}, 7.0f);
    Sky& sky = camera.Add<Sky>();
    sky.sunAngles = {45, 25, 0};
    sky.shadowDistance = 40;

    AddCountryside(scene);
    Object& stage = scene.Add("TitleStage");
    AddModel(stage, "Floor", StageModel());
    AddChef(stage);
    AddDancers(stage);
    AddLettering(scene);
}

}  // namespace spud
