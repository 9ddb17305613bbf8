/*
 * Loads small scenes that hold a centred button under a loading curtain and plays the curtain's
 * clips over them. Each clip must first cover the tallest screen and block the button, then get
 * out of the way and let the press through. The fixture's scene builder goes to the scene manager
 * as a callback, so a load makes a new button and curtain, while the click count stays in the
 * fixture and is shared by all of them.
 */
#include "content/shell/loading_curtain.h"

#include "content/ui/buttons.h"
#include "content/ui/canvases.h"
#include "platform/animation/animator.h"
#include "platform/core/display.h"
#include "platform/core/game_clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "shell/loading_curtain.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

class ShippedCurtainTest : public RuntimeTest {
protected:
    void BuildScene(Scene& scene) {
        Object& hud = MakeScreenCanvas(scene.Add("Hud"), canvas_order::kHud);
        AddButton(hud, "Button", Centered({300, 150}), kWhite, "play").button.onClick.Subscribe(*this, [this] {
            ++clicks;
        });
        AddLoadingCurtain(scene);
    }

    // Resets the count first, so that a click from an earlier scene can't pass for an answer. The
    // press goes to the middle of the screen, where the button is centred.
    bool ButtonAnswers() {
        clicks = 0;
        Press(Screen().Size() / 2.0f);
        Release();
        return clicks > 0;
    }

    // Call it right after a clip has started, because the first half measures the cover before
    // more time is run. The clip then has 0.55 seconds to finish. The cover may leave past the
    // left edge or past the far end of the y axis, and either counts as out of the way.
    void ExpectToCoverThenReveal(std::string_view part) {
        const Ref<Widget> cover = FindByType<LoadingC>()->Owner().Find(part)->Get<Widget>();
        const Rect before = cover->ScreenRect();
        EXPECT_LE(before.min.y, 0);
        EXPECT_GE(before.max.y, kMaxScreenHeight);
        EXPECT_FALSE(ButtonAnswers());
        RunFor(0.55);
        const Rect after = cover->ScreenRect();
        EXPECT_TRUE(after.max.x <= 0 || after.min.y >= kMaxScreenHeight);
        EXPECT_TRUE(ButtonAnswers());
    }

    int clicks = 0;
};

TEST_F(ShippedCurtainTest, EveryClipGetsOutOfTheWayOnTheTallestScreenWhileTimeStandsStill) {
    Screen().Resize({kScreenWidth, kMaxScreenHeight});
    // With the time scale at zero the clips must still end within the same 0.55 seconds.
    Time().SetScale(0);
    const auto build = [this](Scene& scene) { BuildScene(scene); };
    Scenes().SetScenes({{{"Opens", build}, {"Closes", build}}, {}});
    for (const int index : {0, 1}) {
        Scenes().Load(index);
        Frames();
        ExpectToCoverThenReveal("Doors/Left");
    }
    // The second time the clip that has just ended must start over.
    for (int time = 0; time < 2; ++time) {
        FindByType<LoadingC>()->OnWorldMapButtonClicked();
        Frames();
        ExpectToCoverThenReveal("WorldMap/Sheet");
    }
}

TEST_F(ShippedCurtainTest, OnlyTheLastSceneClosesAndIsNotRememberedAndAButtonWakesTheInertCurtain) {
    Screen().Resize({kScreenWidth, kMaxScreenHeight});
    const auto build = [this](Scene& scene) { BuildScene(scene); };
    Scenes().SetScenes({{{"First", build}, {"Middle", build}, {"Last", build}}, {}});
    for (const int index : {1, 2}) {
        Scenes().Load(index);
        Frames(3);
        EXPECT_EQ(FindByType<LoadingC>()->animator->CurrentState(), index == 1 ? "open" : "close");
        // Both passes expect 1: loading scene 1 stores its index, and loading scene 2, the last
        // one, must leave that value alone instead of writing 2.
        EXPECT_EQ(Prefs().GetInt("LastGameSceneIndex"), 1);
    }

    LoadingC& curtain = *FindByType<LoadingC>();
    const auto look = [&curtain] {
        return std::pair{curtain.Owner().Get<CanvasGroup>()->alpha,
                         curtain.Owner().Get<Canvas>()->sortingOrder};
    };
    RunFor(1);
    // At rest the curtain is fully transparent and sorted at -1. The terminal button below has to
    // bring it back to alpha 1 and order 99.
    EXPECT_EQ(look(), std::pair(0.0f, -1));
    curtain.OnWorldMapButtonClicked();
    // The doors and the world map have an animator each, and starting one must leave the other not
    // running.
    EXPECT_FALSE(curtain.doorAnimator->IsRunning());
    RunFor(1);

    curtain.OnTerminalButtonClicked();
    Frames();
    EXPECT_EQ(look(), std::pair(1.0f, 99));
    EXPECT_FALSE(curtain.worldMapAnimator->IsRunning());
    EXPECT_EQ(curtain.doorAnimator->CurrentState(), "close");
    ExpectToCoverThenReveal("Doors/Left");
}

}  // namespace
}  // namespace spud
