/*
 * Plays the restaurant scene and checks what its parts share: the one open panel, the settings,
 * the movement stick, the music and the way to and from the runner. The registry holds the buttons
 * and canvases that panels hide and bring back, and settings go through the store, so they are
 * checked again after reopening. Panels and switches need a moment to settle, hence the short
 * waits after the taps.
 */
#include "shell/game_components.h"

#include "content/ui/canvases.h"
#include "economy/pack_money_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "runner/runner_music.h"
#include "shell/canvas_manager.h"
#include "shell/scene_names.h"
#include "shell/sound_manager_general.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class RestaurantShellTest : public RestaurantTest {
protected:
    static bool RestaurantMusicPlays() { return SoundManagerGeneral::Instance()->musicSource->IsPlaying(); }
    static bool RunnerMusicPlays() {
        return BackgroundSoundCheckForPotato::Instance()->backgroundPotatoSound->IsPlaying();
    }
    void Flip(const std::string& row) {
        Tap(row + "/Button");
        RunFor(0.1);
    }
};

TEST_F(RestaurantShellTest, OnePanelAtATimeHidesTheButtonsAndEachComesBackAsItWas) {
    Open();
    GameComponents& registry = Registry();
    Object& first = NewObject();
    Object& second = NewObject();
    registry.taskUI = NewObject();
    registry.helperUI = NewObject();
    for (Object* object : {&first, &second, &*registry.taskUI, &*registry.helperUI}) object->SetActive(false);

    CanvasManager& panels = *CanvasManager::Instance();
    panels.OpenCanvas(first);
    // Refused while the first panel is open, and not queued either: it stays closed until it is
    // asked for again at the end.
    panels.OpenCanvas(second);
    // Hides the buttons a second time while they are already hidden. This must not lose which of
    // them were showing, or closing the panel could not bring them back.
    registry.CloseAllClickableUIs();
    EXPECT_TRUE(first.IsActive() && !second.IsActive());
    EXPECT_FALSE(registry.potatoSceneUI->IsActive());

    // Turned on while the panel is open, so it has to be showing after the close, while taskUI,
    // never turned on, stays hidden.
    registry.helperUI->SetActive(true);
    panels.CloseCanvas(first);
    EXPECT_TRUE(registry.potatoSceneUI->IsActive() && registry.settingsUI->IsActive());
    EXPECT_TRUE(registry.helperUI->IsActive() && !registry.taskUI->IsActive());
    panels.OpenCanvas(second);
    EXPECT_TRUE(second.IsActive());
}

TEST_F(RestaurantShellTest, SettingsTakeEffectLastAndGiveTheStickBack) {
    const std::pair<std::string, const char*> rows[] = {{"Music", "settings_Music"},
                                                        {"SoundEffects", "settings_Sound"},
                                                        {"Vibration", "settings_Vibration"},
                                                        {"Joystick", "isJoystickOpen"}};
    Open();
    EXPECT_TRUE(RestaurantMusicPlays());
    Tap("SettingsButton");
    RunFor(0.6);
    EXPECT_FALSE(Registry().joystickCanvas->IsActive());
    for (const auto& [row, key] : rows) {
        Flip(row);
        // The default of -1 tells a switch that was never stored from one stored as off.
        EXPECT_EQ(Prefs().GetInt(key, -1), 0) << row;
    }
    EXPECT_FALSE(RestaurantMusicPlays());

    OpenAgain();
    EXPECT_FALSE(RestaurantMusicPlays());
    // With the joystick setting off, its canvas is only made transparent. It has to stay in use,
    // because the walk at the end still steers with it.
    EXPECT_EQ(Registry().joystickCanvas->Get<CanvasGroup>()->alpha, 0);
    Tap("SettingsButton");
    RunFor(0.6);
    EXPECT_FALSE(Get("Music/Button/Slider/On").IsActive());
    Flip("Music");
    EXPECT_TRUE(RestaurantMusicPlays() && Get("Music/Button/Slider/On").IsActive());

    Tap("SettingsUi/Window/CloseButton");
    EXPECT_TRUE(Get("PlayButton").IsActive());
    WalkTo(PlayerObject().Position() + 4.0f * kForward);  // an invisible stick still steers
}

TEST_F(RestaurantShellTest, PressingAButtonInTheWorldHoldsTheStickBack) {
    Open();
    Object& post = NewObject("Post", PlayerObject().Position());
    Object& sign = AddWidget(AddWorldCanvas(post, "Canvas", {2, 4, 0}, {200, 200}, 2), "Sign");
    sign.Add<BoxCollider>().AsTrigger();
    sign.Add<Button>();
    sign.Add<ClickController>();
    RunFor(0.1);
    // The sign stands in the world and not on the screen, so its position is turned into a screen
    // point first. The stick is held back only for as long as the press lasts.
    Press(Vec2(ScreenPointOf(sign.Position())));
    EXPECT_FALSE(Registry().joystickCanvas->IsActive());
    Release();
    EXPECT_TRUE(Registry().joystickCanvas->IsActive());
}

TEST_F(RestaurantShellTest, TenTripsToTheRestaurantKeepTheBalanceAndLeaveNothingBehind) {
    Prefs().SetInt("Level_V102", 7);
    Boot();
    int objects = 0;
    for (int trip = 1; trip <= 10; ++trip) {
        Tap("RestaurantButton");
        RunFor(1);
        ASSERT_EQ(Scenes().ActiveIndex(), kRestaurantBuildIndex);
        EXPECT_FALSE(Get("ShopButton").IsActive() || Get("RestaurantButton").IsActive());
        EXPECT_TRUE(Get("GemCounter").IsActive());
        EXPECT_TRUE(RestaurantMusicPlays() && !RunnerMusicPlays());
        // Each trip earns 7, so the runner must show 7 after the first, 14 after the second and 70
        // after the tenth; a lost or doubled transfer shows at once.
        PackMoneyManager::Instance()->IncreaseMoneyAndWrite(7, false);

        Tap("PlayButton");
        RunFor(1.5);
        EXPECT_TRUE(RunnerMusicPlays() && !RestaurantMusicPlays());
        EXPECT_EQ(TextOf("MoneyPill"), std::to_string(7 * trip));
        // Counted after the first trip, when whatever is created once and kept already exists.
        // Nine more trips must end on the same number.
        if (trip == 1) objects = World::Current().ObjectCount();
    }
    EXPECT_EQ(World::Current().ObjectCount(), objects);
}

}  // namespace
}  // namespace spud
