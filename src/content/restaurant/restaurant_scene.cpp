#include "content/restaurant/restaurant_scene.h"

#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/restaurant/product_pools.h"
#include "content/restaurant/restaurant_cameras.h"
#include "content/restaurant/restaurant_hud.h"
#include "content/restaurant/restaurant_player.h"
#include "content/shell/loading_curtain.h"
#include "idle/player/footsteps.h"
#include "idle/production/restaurant_components.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"
#include "shell/canvas_manager.h"
#include "shell/game_components.h"
#include "shell/game_manager.h"

namespace spud {
namespace {

RestaurantParts AddManagers(Scene& scene, const GameData& data) {
    // First of all: it stops the tweens that the scene before left running.
    scene.Add("GameManager").Add<GameManager>();
    scene.Add("CanvasManager").Add<CanvasManager>();
    Object& root = scene.Add("GameComponents");
    auto& registry = root.Add<GameComponents>();
    auto& restaurant = root.Add<PotatoRestaurantComponents>();
    registry.potatoRestaurantComponents = restaurant;
    return {.scene = scene, .data = data, .registry = registry, .restaurant = restaurant};
}

void AddPlainFloor(RestaurantParts& parts) {
    Object& floor = parts.scene.Add("Floor");
    AddModel(floor, "Tiles", CachedMesh([](MeshBuilder& m) { m.Add(Tile({200, 200}), palette::kSand); }));
    floor.Add<BoxCollider>(Vec3{200, 1, 200}, Vec3{0, -0.5f, 0});
    floor.Add<Floor>().type = FloorType::Types::Cocrete;
    floor.Add<NavSurface>().switchedOff = Inactive::Include;
}

}  // namespace

void BuildRestaurantScene(Scene& scene, const GameData& data) {
    RestaurantParts parts = AddManagers(scene, data);
    AddProductPools(parts);
    AddRestaurantPlayer(parts);
    AddRestaurantCameras(parts);
    AddRestaurantHud(parts);
    AddPlainFloor(parts);
    AddLoadingCurtain(scene);
}

}  // namespace spud
