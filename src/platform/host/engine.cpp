/*
 * Owns the runtime's systems and runs them in a fixed order. A frame begins with the host, clock
 * and input, catches up on physics, runs the world's updates and what follows from them, then
 * draws, and last finishes scene changes and saving. Each step works on what the earlier ones
 * left, so moving one changes what the later ones see.
 */
#include "platform/host/engine.h"

#include "platform/animation/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/core/display.h"
#include "platform/core/game_clock.h"
#include "platform/core/input.h"
#include "platform/core/journal.h"
#include "platform/core/random.h"
#include "platform/host/host.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/portraits.h"
#include "platform/render/renderer.h"
#include "platform/render/stage.h"
#include "platform/render/typeface.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scheduler.h"
#include "platform/services/services.h"
#include "platform/storage/store.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/interface.h"

namespace spud {

/// In the order of the floors: each may use those above it in this list.
struct Engine::Systems {
    // Members are built in the order they are declared, whatever the order here, and destroyed in
    // reverse.
    Systems(Host& host, uint64_t seed) : host(host), random(seed), assets(host.GetAssetFolders()) {}

    Host& host;
    Journal journal;
    GameClock clock;
    GameRandom random;
    Display display;
    InputQueue input;
    AssetLibrary assets;

    World world;
    Scheduler scheduler;
    SceneManager scenes;
    TweenSystem tweens;
    PhysicsWorld physics;
    NavWorld navigation;
    AnimationSystem animation;

    SpriteAtlas atlas;
    Typeface typeface;
    Stage stage;
    CameraDirector cameras;
    PortraitGallery portraits;
    Overlay overlay;
    Interface interface;
    // May be null; the host owns it.
    AudioSystem audio{host.GetAudioOutput()};

    // Declared before the store and the services, which are built on it, so it outlives both.
    std::unique_ptr<SaveMedium> saveMedium = host.OpenSave();
    Store store{*saveMedium};
    Services services{host, *saveMedium};
};

Engine::Engine(Host& host, uint64_t seed) : systems(std::make_unique<Systems>(host, seed)) {}

// Empties the world while the other systems still stand. Left to the members' own destruction,
// physics, audio and others declared after the world would go first.
Engine::~Engine() { systems->world.DestroyEverything(); }

void Engine::Frame(double realSeconds, const std::function<void()>& draw) {
    Systems& s = *systems;
    s.host.BeginFrame(realSeconds);
    s.clock.BeginFrame(realSeconds);
    s.input.BeginFrame();
    s.services.Update();
    StepPhysics();
    s.interface.HandleInput();
    s.world.RunStarts();
    s.world.RunUpdates();
    s.scheduler.RunDue();
    s.tweens.Step();
    s.navigation.Update();
    s.animation.StepAnimators();
    s.world.RunLateUpdates();
    s.animation.SettleConstraints();
    s.cameras.Step(s.clock.Delta());
    // Clears what the updates doomed before it can be heard or drawn.
    s.world.DestroyDoomed();
    s.audio.Update();
    if (draw) draw();
    s.scheduler.RunEndOfFrame();
    const bool sceneChanged = s.scenes.FinishFrame();
    // What a new scene destroys as it is created, such as a second copy of a service, must never start.
    s.world.DestroyDoomed();
    s.scheduler.Sweep();
    // Has to follow FinishFrame, which tells whether the scene changed.
    if (sceneChanged) s.store.Commit();
    s.store.FinishFrame(realSeconds);
}

// Runs as many fixed steps as the clock grants, which may be none or several in a frame.
// Constraints settle after the bodies have moved and before the step is finished. Interpolation
// comes once, after the last step.
void Engine::StepPhysics() {
    Systems& s = *systems;
    while (s.clock.NextPhysicsStep()) {
        s.input.BeginPhysicsStep();
        s.physics.BeginStep();
        s.world.RunPhysicsStep();
        s.physics.MoveBodies();
        s.animation.SettleConstraints();
        s.physics.FinishStep();
    }
    s.physics.Interpolate();
    s.input.EndPhysicsSteps();
}

FrameStats Engine::Draw(Renderer& renderer) {
    // Paints first, because the renderer takes the finished overlay.
    systems->interface.Paint(systems->overlay);
    return renderer.Draw(systems->overlay);
}

void Engine::Quit() {
    // The world hears of it before the flush, so what it stores in response is still saved.
    systems->world.AnnounceQuit();
    systems->store.Flush();
}

}  // namespace spud
