/*
 * Builds a small robot that carries goods back and forth between two points without end. A looping
 * clip moves it, with no path finding, so the way between the points has to be free. The animator
 * sits on a route object placed at the start, and the robot is its child, so the clip's values are
 * distances from that start. The robot also gets the worker components that let it hold a stack on
 * its tray.
 */
#include "content/restaurant/staff/courier.h"

#include "content/art/model.h"
#include "content/art/palette.h"
#include "idle/staff/worker_companions.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kRoundTrip = 5;  ///< seconds
constexpr int kLoad = 3;
constexpr float kTrayHeight = 0.95f;

/// It looks south, at the camera.
MeshRef CourierModel() {
    return CachedMesh([](MeshBuilder& m) {
        // One wheel, mirrored along both axes, gives all four.
        m.Add(Cylinder(0.2f, 0.16f, 0, 8), kRubber)
            .Turned({0, 0, 90})
            .At({0.46f, 0.2f, 0.25f})
            .MirroredX()
            .MirroredZ();
        m.Add(RoundedBox({0.9f, 0.72f, 0.9f}, 0.16f, 2), kWhite).ShadedBelow().On({0, 0.14f, 0});
        m.Add(RoundedBox({0.7f, 0.4f, 0.1f}, 0.04f), kInk).At({0, 0.52f, -0.45f});
        m.Add(Ellipsoid({0.14f, 0.24f, 0.06f}, 6), kGem).At({0.16f, 0.52f, -0.51f}).MirroredX();
        // Set half its thickness lower, so that the top of the tray lies at kTrayHeight, where the
        // stack begins.
        m.Add(RoundedBox({0.96f, 0.1f, 0.8f}, 0.04f), kRed).At({0, kTrayHeight - 0.05f, 0.12f});
        m.Add(Cylinder(0.03f, 0.6f, 0, 4), kDarkSteel).On({0.5f, 0.7f, 0.4f});
        m.Add(Sphere(0.1f, 6), kYellow).At({0.5f, 1.35f, 0.4f});
    });
}

/// It waits at each end for as long as a load takes.
Keys ThereAndBack(float distance) {
    // Times are fractions of the round trip. Of its 5 seconds, each wait and each drive takes a
    // quarter, or 1.25 seconds. The last key is back at 0, so the loop closes without a jump.
    return {{0, 0}, {0.25f, 0}, {0.5f, distance, Ease::InOutQuad}, {0.75f, distance}, {1, 0, Ease::InOutQuad}};
}

}  // namespace

void AddCourier(Object& parent, Vec3 from, Vec3 to) {
    // Turns the start into an offset from the parent, which holds for a parent that is neither
    // turned nor scaled.
    Object& route = parent.AddChild("CourierRoute", from - parent.Position());
    Clip trip = Clip::Looping(kRoundTrip);
    // The clip finds the robot by its name, which must match the child added below. Height is not
    // animated, so the robot stays at the level of the start even if the two ends differ.
    trip.On("Courier").MoveX(ThereAndBack(to.x - from.x)).MoveZ(ThereAndBack(to.z - from.z));
    route.Add<Animator>(AnimatorController::Playing(trip));

    Object& robot = route.AddChild("Courier");
    AddModel(robot, "Model", CourierModel(), Vec3{0}, {.gloss = 0.6f});
    robot.Add<KinematicBody>();
    robot.Add<SphereCollider>(0.1f, kUp).AsTrigger();
    // Points to the route, because that is where the animator is.
    robot.Add<CharacterAnimation>().character = route;
    robot.Add<CharacterCollision>().isAI = true;

    // Centred over the tray of the model, so the two have to be moved together.
    robot.AddChild("HandStackPoint", {0, kTrayHeight, 0.12f});
    auto& tray = robot.Add<WorkerStack>();
    tray.maxObjectCountInHand = kLoad;
    tray.fullText = robot.AddChild("FullText");
}

}  // namespace spud
