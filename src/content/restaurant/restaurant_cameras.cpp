#include "content/restaurant/restaurant_cameras.h"

#include <cmath>

#include "content/game_data.h"
#include "idle/player/idle_character_collision.h"
#include "platform/render/camera.h"
#include "shell/game_components.h"

namespace spud {
namespace {

constexpr float kAspect = 9.0f / 16;

/// From the point in the middle of the picture back to the camera.
Vec3 Standoff(const PlayerTuning::View& view, float widening) {
    const float distance = view.width * widening / (2 * kAspect * std::tan(glm::radians(view.fieldOfView / 2)));
    return Euler(view.pitch, 0, 0) * kForward * -distance;
}

/// `aim` is the point in the middle of the picture, from the player's feet. All shots look due north, so that
/// the stick means the same while one blends into another.
Object& AddShot(RestaurantParts& parts, std::string name, Vec3 aim, float widening) {
    const PlayerTuning::View& view = parts.data.restaurantPlayer.camera;
    const Vec3 offset = aim + Standoff(view, widening);

    Object& object = parts.scene.Add(std::move(name), parts.registry.player->Position() + offset);
    object.SetLocalEulerAngles({view.pitch, 0, 0});
    VirtualCamera& shot = object.Add<VirtualCamera>();
    shot.fieldOfView = view.fieldOfView;
    shot.follow = parts.registry.player;
    shot.followOffset = offset;
    shot.damping = Vec3{view.smoothing};
    return object;
}

}  // namespace

Object& AddCloseUp(const RestaurantParts& parts, Object& subject) {
    const PlayerTuning::View& view = parts.data.restaurantPlayer.camera;
    Object& object = subject.AddChild("Camera", Standoff(view, 0.75f));
    object.SetLocalEulerAngles({view.pitch, 0, 0});
    VirtualCamera& shot = object.Add<VirtualCamera>();
    shot.priority = 20;
    shot.fieldOfView = view.fieldOfView;
    object.SetActive(false);
    return object;
}

void AddRestaurantCameras(RestaurantParts& parts) {
    Object& eye = parts.scene.Add("Main Camera");
    parts.registry.mainCamera = eye.Add<Camera>();

    IdleCharacterCollision& player = *parts.registry.playerCollision;
    player.storeCamera = AddShot(parts, "StoreCamera", {0, 0, 1.5f}, 1);
    player.gardenCamera = AddShot(parts, "GardenCamera", {-1, 0, 1.5f}, 1.08f);
    // Further east, to take in the drive-thru lane.
    player.factoryCamera = AddShot(parts, "FactoryCamera", {2, 0, 1.5f}, 1.08f);
    player.gardenCamera->SetActive(false);
    player.factoryCamera->SetActive(false);

    // Signs turn to the camera as they are created, before any shot has been taken.
    eye.SetLocalPosition(player.storeCamera->Position());
    eye.SetLocalRotation(player.storeCamera->Rotation());
}

}  // namespace spud
