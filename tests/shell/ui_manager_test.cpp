/*
 * Takes a level screen through its cycle with taps: start, then success or failure, then the next
 * level or a retry. The fixture builds a canvas with named buttons, a label and two result panels,
 * adds the UIManager and CurrentGameState to it, and records each of five static events as a word
 * in raised. The taps land on one fixed point, so their effect depends on what the screen offers
 * there at that moment.
 */
#include "shell/ui_manager.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "shell/current_game_state.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class LevelScreenTest : public RuntimeTest {
protected:
    LevelScreenTest() {
        Build([this](Scene& scene) {
            Object& canvas = scene.Add("Screen");
            canvas.Add<Canvas>();
            canvas.Add<Raycaster>();
            AddWidget(canvas, "TapToStart").Add<Button>();
            AddWidget(AddWidget(canvas, "LevelBar"), "Label").Add<Text>();
            for (const char* name : {"FullscreenFail", "FullscreenSuccess"}) {
                Object& panel = AddWidget(canvas, name);
                AddWidget(panel, "Button").Add<Button>();
                // While the panels are hidden, their buttons cannot take the taps meant for
                // TapToStart.
                panel.SetActive(false);
            }
            screen = canvas.Add<UIManager>();
            game = canvas.Add<CurrentGameState>();
        });
        Listen(UIManager::OnStart, "start");
        Listen(UIManager::OnSuccess, "success");
        Listen(UIManager::OnFail, "fail");
        Listen(UIManager::OnRetry, "retry");
        Listen(UIManager::OnLoadNextLevel, "next");
        Frames();
    }

    void Listen(Event<>& event, const char* name) {
        event.Subscribe(*this, [this, name] { raised.emplace_back(name); });
    }

    // The second tap is there to show that a button acts once: if it acted again, raised would
    // hold its word twice.
    void TapTwice() {
        for (int i = 0; i < 2; ++i) {
            Press({540, 960});
            Release();
        }
    }

    Ref<UIManager> screen;
    Ref<CurrentGameState> game;
    std::vector<std::string> raised;
};

TEST_F(LevelScreenTest, AWonLevelStartsOnceVibratesOnceAndContinuesOnce) {
    EXPECT_EQ(screen->levelText->GetText(), "LVL 1");
    EXPECT_EQ(game->state, GameState::Stop);
    TapTwice();
    EXPECT_EQ(game->state, GameState::Play);

    screen->SuccesGame();
    screen->SuccesGame();
    TapTwice();
    // The two calls of SuccesGame raise two events but give one haptic, while each pair of taps
    // gives a single word.
    EXPECT_THAT(raised, ElementsAre("start", "success", "success", "next"));
    EXPECT_THAT(TakeEffects(Effect::Haptic), SizeIs(1));
    EXPECT_EQ(game->state, GameState::Succes);
}

TEST_F(LevelScreenTest, ALostLevelIsRetriedOnce) {
    TapTwice();
    screen->FailGame();
    TapTwice();
    EXPECT_THAT(raised, ElementsAre("start", "fail", "retry"));
    EXPECT_EQ(game->state, GameState::Fail);
}

}  // namespace
}  // namespace spud
