/*
 * Builds the flat layers of the restaurant's screen: the stick, the buttons, the panels, the money
 * counter and the bills that fly to it. Each layer is a canvas of its own, with its place in the
 * stack taken from canvas_order. The safe area, the panels' canvas and the main wallet are left in
 * the parts for later builders, and the stick and the play button go to the registry. Two wallets
 * share one money pill, but only one of them writes its text.
 */
#include "content/restaurant/restaurant_hud.h"

#include "content/restaurant/money_pile.h"
#include "content/restaurant/restaurant_settings.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/hud_layout.h"
#include "content/ui/inputs.h"
#include "content/ui/meters.h"
#include "economy/money_manager.h"
#include "economy/pack_money_manager.h"
#include "meta/tutorial_manager.h"
#include "runner/potato_scene_opener.h"
#include "shell/game_components.h"

namespace spud {
namespace {

using namespace palette;

constexpr int kFlightIconCount = 30;

// The group that is returned covers the whole stick canvas, and is passed on to the settings.
CanvasGroup& AddStick(RestaurantParts& parts) {
    Object& canvas = MakeScreenCanvas(parts.scene.Add("JoystickCanvas"), canvas_order::kStick);
    parts.registry.joystickCanvas = canvas;
    parts.registry.floatingJoystick = AddFloatingStick(canvas, "Floating Joystick");
    return canvas.Add<CanvasGroup>();
}

/// A finger that circles inside a stick.
void AddDragHint(Object& hud) {
    Object& hints = AddWidget(hud, "Hints");
    hints.Add<TutorialManager>();
    Object& hint = AddWidget(hints, "DragAndMove", At(kBottomCenter, {0, 380}, {280, 280}));
    hint.Add<PopIn>();
    AddImage(hint, "Base", "circle", Fill(), kInk.WithAlpha(0.35f));
    AddImage(hint, "Rim", "ring", Fill({8, 8}), kWhite.WithAlpha(0.7f));
    AddLabel(hint, "Text", "DRAG TO MOVE", At(kBottomCenter, {0, -130}, {700, 100}), 68);

    Object& across = AddWidget(hint, "Across", Centered({104, 104}));
    // Two nested motions make the circle: this one goes sideways and the finger inside it goes up
    // and down, with the same reach and pace. The head start puts them out of step; without it
    // they would add up to a slanting line. The knob reaches 80 + 52 = 132 from the middle, within
    // the base's 140.
    across.Add<Bob>(Vec3{80, 0, 0}, 2.0f);
    Object& finger = AddWidget(across, "Finger");
    finger.Add<Bob>(Vec3{0, 80, 0}, 2.0f).headStart = 0.5f;
    AddCard(finger, "Knob", Fill(), kAmber, 52);
    AddIcon(finger, "Picture", "hand", Centered({170, 170}, {22, -66}));
    hint.SetActive(false);
}

void AddPlayButton(RestaurantParts& parts) {
    // In the first slot on the right, but as wide as the counters above it.
    const Placement spot = At(kTopRight, {hud::GemPill().position.x - 10, hud::RightSlot(0).position.y + 20},
                              {300, hud::kSideButtonSize});
    const ButtonParts play = AddButton(*parts.hud, "PlayButton", spot, kGreen, {});
    AddIcon(play.face, "Icon", "play", At(kMiddleLeft, {60, 0}, {80, 80}));
    auto& opener = play.root.Add<PotatoSceneOpener>();
    opener.button = play.button;
    opener.levelText = AddLabel(play.face, "Text", "", Inset(100, 4, 14, 4), 42);
    parts.registry.potatoSceneUI = play.root;
}

void AddFlightIcons(Scene& scene, PackMoneyManager& wallet) {
    Object& canvas = MakeScreenCanvas(scene.Add("MoneyFlights"), canvas_order::kFlights);
    for (int i = 0; i < kFlightIconCount; ++i) {
        Object& icon = AddIcon(canvas, "Money", "money", Centered({96, 96})).Owner();
        // The icons wait hidden in the wallet's list, made once here.
        icon.SetActive(false);
        wallet.moneyList.emplace_back(icon);
    }
}

/// The runner's wallet is here for those who read it. It shares the balance, but writes its figure out of
/// sight.
void AddRunnerWallet(Object& canvas, const CounterParts& pill) {
    Object& root = canvas.AddChild("MoneyManager");
    auto& wallet = root.Add<MoneyManager>();
    wallet.moneyPoolCount = 0;
    wallet.moneyTargetInUI = pill.icon.Owner();
    // This wallet needs a label of its own, because the pill's text belongs to PackMoneyManager.
    // The label is switched off, so its figure is not drawn.
    wallet.moneyText = AddLabel(root, "Unseen", "");
    wallet.moneyText->Owner().SetActive(false);
}

void AddWallets(RestaurantParts& parts) {
    Object& canvas = MakeScreenCanvas(parts.scene.Add("MoneyCanvas"), canvas_order::kWallet);
    const CounterParts pill = AddCounter(AddSafeArea(canvas), "MoneyPill", "money", hud::MoneyPill());
    auto& wallet = canvas.AddChild("PackMoneyManager").Add<PackMoneyManager>();
    wallet.moneyObject = BuildDroppedBill;
    wallet.moneyTargetInUI = pill.icon.Owner();
    wallet.moneyText = pill.text;
    AddFlightIcons(parts.scene, wallet);
    AddRunnerWallet(canvas, pill);
    parts.wallet = wallet;
}

}  // namespace

void AddRestaurantHud(RestaurantParts& parts) {
    // The stick comes first because the settings below need its group.
    CanvasGroup& stick = AddStick(parts);
    Object& canvas = MakeScreenCanvas(parts.scene.Add("Canvas"), canvas_order::kHud);
    // The hint and the play button are placed in this safe area, so it must be set before either
    // is added. The settings get the full canvas instead.
    parts.hud = AddSafeArea(canvas);
    parts.panels = MakeScreenCanvas(parts.scene.Add("Panels"), canvas_order::kPanels);
    AddDragHint(*parts.hud);
    AddPlayButton(parts);
    parts.registry.settingsUI = AddRestaurantSettings(canvas, stick);
    AddWallets(parts);
}

}  // namespace spud
