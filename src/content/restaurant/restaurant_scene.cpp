/*
 * Builds the whole restaurant scene by calling its builders one after another. The managers come
 * first and yield a RestaurantParts, which then goes through nearly all the builders; each reads
 * what earlier ones left in it and adds what later ones need. The order of the calls is therefore
 * part of the wiring, and a builder moved ahead of its source would find an empty reference or
 * list.
 */
#include "content/restaurant/restaurant_scene.h"

#include "content/restaurant/building/building.h"
#include "content/restaurant/guidance/guidance.h"
#include "content/restaurant/lounge/lounge.h"
#include "content/restaurant/options_panel.h"
#include "content/restaurant/pickups/pickups.h"
#include "content/restaurant/prizes/prizes.h"
#include "content/restaurant/product_pools.h"
#include "content/restaurant/restaurant_cameras.h"
#include "content/restaurant/restaurant_hud.h"
#include "content/restaurant/restaurant_player.h"
#include "content/restaurant/rewards/task_board.h"
#include "content/restaurant/rewards/welcome_windows.h"
#include "content/restaurant/roads.h"
#include "content/restaurant/staff/staff.h"
#include "content/restaurant/star_bar.h"
#include "content/restaurant/stations/stations.h"
#include "content/restaurant/unlock_chain.h"
#include "content/restaurant/vips.h"
#include "content/restaurant/walk_ins.h"
#include "content/shell/loading_curtain.h"
#include "content/shop/character_shop_panel.h"
#include "idle/player/idle_character_collision.h"
#include "idle/production/restaurant_components.h"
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
    // The HUD references and the list of pads are still empty here, and are filled by their own
    // builders.
    return {.scene = scene, .data = data, .registry = registry, .restaurant = restaurant};
}

}  // namespace

void BuildRestaurantScene(Scene& scene, const GameData& data) {
    // The parts live only until this function returns, so a builder may keep the objects it finds
    // in them but no reference to the parts themselves.
    RestaurantParts parts = AddManagers(scene, data);
    AddProductPools(parts);
    AddRestaurantPlayer(parts);
    AddRestaurantCameras(parts);
    AddRestaurantHud(parts);
    AddStarBar(parts);
    AddOptionsPanel(parts);
    AddTaskBoard(parts);
    const RestaurantBuilding building = AddBuilding(scene);
    // The player was built before the walls existed, so its collision component gets them only
    // now. The same building is handed to the unlock chain below.
    parts.registry.playerCollision->halfWall = building.halfWall;
    parts.registry.playerCollision->fullWall = building.fullWall;
    AddGuestServices(parts);
    AddWalkIns(parts);
    AddVips(parts);
    AddCars(parts);
    AddBin(parts);
    FurnishLounge(parts);
    AddLooseGems(parts);
    AddCharacterShop(parts);
    // This fills the list of pads that AddTipJar goes through to find the counter's pad, so the
    // jar has to come after it.
    AddUnlockChain(parts, building);
    AddGemOffer(parts);
    AddTipJar(parts);
    AddGiftWheel(parts);
    AddGoldenHen(parts);
    AddStaffAndUpgrades(parts);
    AddWelcomeWindows(parts);
    AddGuidance(parts);
    AddPickups(parts);
    AddLoadingCurtain(scene);
}

}  // namespace spud
