/*
 * Puts a runner level together from its LevelData and the game's tuning. AddManagers makes the
 * run's manager first, because the screen it adds last writes into it. BuildCourse then makes the
 * world under one root: player, cameras, floor, pieces and potatoes, finish and scenery. An
 * ordinary level is built on the spot, while the bonus scene hands BonusLevelLoader one builder
 * for each bonus level, and no course stands there until such a builder is called. The builders
 * stored for later refer to GameData instead of copying it.
 */
#include "content/runner/level_scene.h"

#include "content/game_data.h"
#include "content/runner/deck.h"
#include "content/runner/finish_area.h"
#include "content/runner/level_screens.h"
#include "content/runner/line_effects.h"
#include "content/runner/potato_template.h"
#include "content/runner/running_chef.h"
#include "content/runner/track_floor.h"
#include "content/runner/track_measures.h"
#include "content/shell/loading_curtain.h"
#include "content/shell/sound_services.h"
#include "content/shop/potato_skins.h"
#include "platform/core/display.h"
#include "platform/core/game_clock.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "runner/bonus_level_loader.h"
#include "runner/player.h"
#include "runner/potato_line.h"
#include "runner/potato_link.h"
#include "runner/run_manager.h"
#include "runner/swerve_controller.h"
#include "runner/track_tags.h"
#include "services/billboard_pool.h"
#include "services/level_analytics_tracker.h"

namespace spud {
namespace {

void AddManagers(Scene& scene, const GameData& data, LevelScreenOptions options) {
    GManager& run = scene.Add("GameManager").Add<GManager>();
    run.PotatoMats = DefaultPotatoMats();
    // The prefab keeps a reference to `data` and reads it whenever a potato is made, long after
    // this function has returned.
    run.PotatoPrefab = [&data](Object& root) { BuildPotato(root, data); };
    run.PotatoFis_Prefab = BuildReceiptRow;
    run.idleButtonOpeningLevelCount = data.runner.restaurantLevel;
    run.bonusLevel = options.bonus;
    scene.Add("LevelAnalytics").Add<LevelAnalyticsTracker>();
    scene.Add("BillboardManager").Add<BillboardManager>();
    AddRunnerSounds(scene);
    AddLevelScreen(scene, data, options, run);
}

void AddSteering(Object& player, const RunnerTuning& tuning) {
    // Dragging over `crossing` of the screen's width is worth the whole track, 2 * kReach metres.
    // With a crossing of 0.5, half a screen of drag leads from one edge to the other. It must not
    // be zero, as it is divided by.
    const float metresPerPixel = 2 * track::kReach / (tuning.crossing * kScreenWidth);
    SwerveController& steering = player.Add<SwerveController>();
    // At this speed one physics step covers exactly the metres of one pixel.
    steering.spX = metresPerPixel / kPhysicsStep;
    steering.spZ = tuning.speed;
    steering.useClampX = true;
    steering.clampX = track::kReach;
    steering.SetEnabled(false);
}

Object& AddPlayer(Object& parent, const RunnerTuning& tuning, int startingPotatoes) {
    Object& player = parent.AddChild("Player", kUp * track::kPotatoHeight);
    player.tag = track_tags::kPlayer;
    // Turned like a potato, so that the main potato's link puts it ahead of him too.
    player.SetEulerAngles(PlatformManager::kPotatoAngles);
    player.Add<Body>();
    player.Add<SphereCollider>(track::kPotatoRadius).AsTrigger();
    player.AddChild("Bumper").Add<SphereCollider>(0.7f *
                                                  track::kPotatoRadius);  // for the finish to stop him by
    // The effects hang under the course and not under the player, so he does not carry them along;
    // they are moved to the potato concerned when they play.
    AddLineEffects(parent, player.Add<MainPlatformManager>());
    player.Add<Player>().firstPotatoCount = startingPotatoes;
    AddSteering(player, tuning);
    AddRunningChef(player);
    return player;
}

void AddCameras(Object& parent, Object& player, const RunnerTuning::CameraShot& tuning) {
    const Vec3 offset{0, tuning.height, -tuning.behind};
    const auto place = [&](const char* name) -> Object& {
        // Camera and shot both begin at the offset the shot is told to keep, with the same pitch
        // and field of view, so the picture has no gap to close at the start.
        Object& object = parent.AddChild(name, player.Position() + offset);
        object.SetEulerAngles({tuning.pitch, 0, 0});
        return object;
    };
    place("Main Camera").Add<Camera>().fieldOfView = tuning.fieldOfView;
    VirtualCamera& shot = place("_Playercam").Add<VirtualCamera>();
    shot.fieldOfView = tuning.fieldOfView;
    shot.follow = player;
    shot.followOffset = offset;
    shot.followWeight.x = tuning.sideFollow;
    // A little along z as well, which softens the start, a knockback and the stop.
    shot.damping = {tuning.sideSmoothing, tuning.climbSmoothing, 0.1f};
}

void AddThings(Object& root, const LevelData& level, const GameData& data) {
    Object& ground = root.AddChild("OnGround");
    // Without a deck this name stands for the ground too, so a position above zero still finds a
    // parent.
    Object& deck = level.deck ? AddDeck(root, *level.deck, level.theme, data.runner.speed) : ground;
    // The test is strict: a piece at y = 0 goes under the ground, one at y = 2 under the deck.
    const auto floorAt = [&](Vec3 position) -> Object& { return position.y > 0 ? deck : ground; };
    for (const PieceSpec& piece : level.pieces) AddTrackPiece(floorAt(piece.position), piece, data);
    for (const Vec3 position : level.potatoes) {
        // A level gives the floor under a potato, so its centre is raised here, from y = 2 to 2 +
        // kPotatoHeight.
        BuildPotato(floorAt(position).AddChild("Potato", position + kUp * track::kPotatoHeight), data);
    }
}

/// All of a level that is in the world. The player comes first, since the rest looks him up when it is created.
void BuildCourse(Object& root, const LevelData& level, const GameData& data) {
    root.name = "Course";
    AddCameras(root, AddPlayer(root, data.runner, level.startingPotatoes), data.runner.camera);
    // Floor and scenery run on past the finish line. With a length of 200 the finish area begins
    // at 200 and the floor is laid to 200 + kFinishLength.
    AddTrackFloor(root, level.theme, level.length + kFinishLength);
    AddThings(root, level, data);
    AddFinishArea(root, level.length);
    AddScenery(root, level.theme, level.length + kFinishLength, level.potatoes.size());
}

}  // namespace

void BuildLevelScene(Scene& scene, const LevelData& level, const GameData& data) {
    AddManagers(scene, data, {.bonus = false, .teaches = level.teaches});
    BuildCourse(scene.Add("Course"), level, data);
    AddLoadingCurtain(scene);
}

void BuildBonusScene(Scene& scene, const GameData& data) {
    AddManagers(scene, data, {.bonus = true, .teaches = false});
    BonusLevelLoader& loader = scene.Add("BonusLevelLoader").Add<BonusLevelLoader>();
    for (const LevelData& level : data.bonusLevels) {
        // The builder refers to an element of data.bonusLevels, so that vector must not be resized
        // while the scene lives. Capturing `level` by reference is enough, since it is bound to
        // the element itself and not to a copy that ends with the loop.
        loader.bonusLevels.emplace_back([&level, &data](Object& root) { BuildCourse(root, level, data); });
    }
    AddLoadingCurtain(scene);
}

}  // namespace spud
