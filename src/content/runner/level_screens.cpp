/*
 * Lays out what is drawn over a level and wires it to the objects behind it. Wallet, main screen,
 * settings and network notice each get a canvas of their own, with an order that decides what
 * covers what. AddLevelScreen builds them in turn, and its options pick the side button and say
 * whether the steering lesson appears. Click handlers look up what they need when they run,
 * whereas the side button is stored in the GManager at once, so that has to exist already.
 */
#include "content/runner/level_screens.h"

#include "content/game_data.h"
#include "content/runner/result_panels.h"
#include "content/shell/settings_panel.h"
#include "content/ui/buttons.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/hud_layout.h"
#include "content/ui/meters.h"
#include "economy/money_manager.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/settings_file.h"
#include "runner/finish_props.h"
#include "runner/level_manager.h"
#include "runner/level_screen.h"
#include "runner/run_manager.h"
#include "services/billboard_pool.h"
#include "services/check_internet.h"
#include "services/runner_ads.h"
#include "shell/button_holders.h"
#include "shell/scene_names.h"

namespace spud {
namespace {

using namespace palette;

void AddTapToStart(Object& screen) {
    Object& button = AddWidget(screen, "FullscreenButton");
    button.tag = kTapToStartTag;
    // Acting on the press and not on the release lets the finger that starts the run go straight
    // on to drag.
    button.Add<Button>().actsOnPress = true;
    Object& prompt = AddWidget(AddSafeArea(button), "Prompt", At(kBottomCenter, {0, 150}, {700, 120}));
    AddLabel(prompt, "Text", "DRAG TO START", Fill(), 76).Owner().Add<Pulse>(0.04f, 1.2f);
    // Side -1 makes the left arrow and 1 the right one. Turning the downward picture by 90 * side
    // points it outwards: at 90 degrees, down becomes right.
    for (const float side : {-1.0f, 1.0f}) {
        Object& arrow = AddIcon(prompt, "Arrow", "arrow_down", Centered({96, 96}, {385 * side, 0})).Owner();
        arrow.SetLocalEulerAngles({0, 0, 90 * side});
        arrow.Add<Bob>(Vec3{14 * side, 0, 0}, 1.2f);
    }
}

void AddTutorial(Object& screen) {
    constexpr float kReach = 250;
    Object& tutorial = AddWidget(AddSafeArea(screen), "Tutorial UI", At(kBottomCenter, {0, 320}, {640, 44}));
    AddCard(tutorial, "Rail", Fill(), kCream, 22);
    Object& finger = AddWidget(tutorial, "Finger", Centered({72, 72}));
    // At the full 250 the edge of the 72 wide finger is at 250 + 36 = 286, still inside the rail's
    // half width of 320. Knob and hand are its children, so they swing with it.
    finger.Add<Bob>(Vec3{kReach, 0, 0}, 2.2f);
    AddCard(finger, "Knob", Fill(), kAmber, 36);
    AddIcon(finger, "Picture", "hand", Centered({150, 150}, {18, -52}));
}

void AddLevelBar(Object& screen) {
    Object& bar = AddSafeArea(screen);
    bar.name = "LevelBar";
    // Group and fade sit on the bar, the parent of the plate, so that plate and text fade as one.
    bar.Add<CanvasGroup>();
    bar.Add<FadeAtFinish>();
    Placement placement = hud::LevelBar();
    placement.size = {420, 100};
    AddLabel(AddCard(bar, "Plate", placement, kRed, 50), "Text", "", Inset(30, 8, 30, 0), 56);
}

/// The way into the bonus levels from an ordinary level, and back to the current ordinary level from them.
Object& AddBonusButton(Object& safeArea, bool inBonusLevel) {
    // Both kinds use slot 0, which works because a level gets one or the other.
    const ButtonParts parts =
        inBonusLevel
            ? AddIconButton(safeArea, "BackToLevelsButton", hud::LeftSlot(0), kBlue, "back", "LEVELS")
            : AddIconButton(safeArea, "BonusLevelsButton", hud::LeftSlot(0), kPurple, "bonus", "BONUS");
    Button& button = parts.button;
    if (inBonusLevel) {
        button.onClick.Subscribe(button, [&button] {
            // Billboards are taken back before the scene is left, here and in the other handler;
            // keep that order.
            TakeBillboardsBack();
            button.Run(LM::Instance()->LLevel(0));
        });
    } else {
        button.onClick.Subscribe(button, [] {
            TakeBillboardsBack();
            Scenes().Load(kBonusSceneName);
        });
    }
    return parts.root;
}

void AddWallet(Scene& scene) {
    Object& canvas = MakeScreenCanvas(scene.Add("MoneyCanvas"), canvas_order::kWallet);
    const CounterParts pill = AddCounter(AddSafeArea(canvas), "MoneyPill", "money", hud::MoneyPill());
    MoneyManager& wallet = canvas.AddChild("MoneyManager").Add<MoneyManager>();
    // The prefab gives the object a name and nothing to draw.
    wallet.moneyObject = [](Object& root) { root.name = "Money"; };
    wallet.moneyTargetInUI = pill.icon.Owner();
    wallet.moneyText = pill.text;
}

/// It takes no touches: the shop, the restaurant and the way on from a won level need no network.
void AddNetworkNotice(Scene& scene) {
    Object& canvas = MakeScreenCanvas(scene.Add("CheckInternet"), canvas_order::kNotice);
    // The check sits on the canvas, which stays active, and not on the notice, which is switched
    // off below.
    canvas.Add<CheckInternet>();
    Object& notice = AddCard(canvas, "NO_INTERNET", Centered({860, 340}, {0, 70}), kCream, 56);
    notice.Add<PopIn>();
    AddIcon(notice, "Icon", "no_network", At(kMiddleLeft, {150, 4}, {210, 210}))
        .Owner()
        .Add<Pulse>(0.05f, 2.0f);
    // Title and text share the card's 340 of height without overlapping: the title fills the 110
    // from 190 to 300, the text the 150 from 40 to 190. Change the insets together.
    AddText(notice, "Title", "No connection", Inset(280, 190, 30, 40), 64).color = kDarkRed;
    AddText(notice, "Text", "We'll carry on as soon as you're back online.", Inset(280, 40, 30, 150), 42);
    notice.SetActive(false);
}

void AddAdHandlers(Scene& scene) {
    const DataNode& settings = SettingsSection("video");
    auto& ads = scene.Add("RunnerRewardedAds").Add<RunnerRewardedAds>();
    // Both keys are filled in whatever the platform, so the choice between them is left to the
    // handler.
    ads.PlacementKey_Android = settings["android_unit"].String();
    ads.PlacementKey_IOS = settings["ios_unit"].String();
    scene.Add("AdServiceInitialize").Add<AdServiceInitialize>();
}

}  // namespace

void AddLevelScreen(Scene& scene, const GameData& data, LevelScreenOptions options, GManager& run) {
    AddWallet(scene);
    // The lowest canvas, so that tap to start lies under every other button.
    Object& root = MakeScreenCanvas(scene.Add("UIM"), canvas_order::kStick);
    UIM& screen = root.Add<UIM>();
    AddTapToStart(root);
    if (options.teaches) AddTutorial(root);
    AddLevelBar(root);
    // One field takes the button of either kind of level, though its name speaks of the way back
    // from a bonus level.
    run.bonusLevelToLevelUI = AddBonusButton(AddSafeArea(root), options.bonus);
    AddSuccessPanel(screen, data.wheel);
    AddFailPanel(screen);
    AddRunnerSettings(MakeScreenCanvas(scene.Add("SettingsCanvas"), canvas_order::kHud));
    AddNetworkNotice(scene);
    AddAdHandlers(scene);
}

}  // namespace spud
