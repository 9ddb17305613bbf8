/*
 * Builds what the potato levels share under the persistent root: the restaurant button with its
 * waiting card, the item shop with its opener, the gem wallet and the music. The canvases and
 * buttons mostly start hidden, and the holder components and SplashComponents receive references
 * through which they can be reached. AddRunnerServices runs the steps in order of need, as the
 * shop's opener must exist before the shop and the shop's panel is then given back to the opener.
 */
#include "content/shop/runner_services.h"

#include "content/art/music.h"
#include "content/shop/item_shop.h"
#include "content/ui/buttons.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/hud_layout.h"
#include "content/ui/meters.h"
#include "economy/gem_manager.h"
#include "economy/open_shop.h"
#include "platform/audio/audio_source.h"
#include "runner/level_buttons.h"
#include "runner/runner_music.h"
#include "shell/button_holders.h"
#include "shell/idle_scene_opener.h"
#include "shell/persistent_objects.h"
#include "shell/scene_names.h"

namespace spud {
namespace {

/// Over a level's own screen with its tap-to-start, and under the panels.
constexpr int kLastingHudOrder = canvas_order::kHud + 1;
// The wallet gets this many icons ready made, so none has to be created when gems fly.
constexpr int kGemIconCount = 20;

/// Answers with the counter's canvas. The wallet stands beside it, so that it serves while that is hidden.
Object& AddGemWallet(Object& root) {
    auto& wallet = root.AddChild("GemManager").Add<GemManager>();
    Object& canvas = MakeScreenCanvas(root.AddChild("GemCanvas"), canvas_order::kWallet);
    const CounterParts counter = AddCounter(AddSafeArea(canvas), "GemCounter", "gem", hud::GemPill());
    wallet.currencyText = counter.text;
    wallet.currencyTargetInUI = counter.icon.Owner();
    canvas.SetActive(false);

    // A canvas of its own, since the counter's is hidden and would hide the flying gems too. Here
    // only the icons are inactive.
    Object& flights = MakeScreenCanvas(root.AddChild("GemFlights"), canvas_order::kFlights);
    for (int i = 0; i < kGemIconCount; ++i) {
        Object& icon = AddIcon(flights, "Gem", "gem", Centered({88, 88})).Owner();
        icon.SetActive(false);
        wallet.currencyList.emplace_back(icon);
    }
    return canvas;
}

// Holder must offer a kTag, which marks the canvas so that the holder can be found by tag.
template <class Holder>
Holder& AddHolder(Object& root, std::string name) {
    Object& canvas = MakeScreenCanvas(root.AddChild(std::move(name)), kLastingHudOrder);
    canvas.tag = Holder::kTag;
    return canvas.Add<Holder>();
}

Object& AddRestaurantButton(Object& area) {
    Object& slot = AddWidget(area, "Restaurant", hud::RightSlot(1));
    // A press on the opener hides its parent's first child, so that must be a mere eye-catcher.
    AddSunburst(slot, Centered({340, 340}), palette::kYellow);
    const ButtonParts parts = AddIconButton(slot, "RestaurantButton", Centered(Vec2{hud::kSideButtonSize}),
                                            palette::kAmber, "restaurant", "DINER");
    Object& hand = AddWidget(parts.root, "Hand", At(kMiddleLeft, {-76, -16}, {130, 130}));
    hand.Add<Bob>(Vec3{14, 0, 0}, 0.8f);
    // Turned on its side at the button's left edge; the bobbing on its parent moves it sideways,
    // to and from the button.
    AddIcon(hand, "Picture", "hand").Owner().SetLocalEulerAngles({0, 0, -90});

    auto& opener = parts.root.Add<IdleSceneOpener>();
    opener.button = parts.button;
    // Despite the name, this takes the restaurant scene's build index and not a number of scenes.
    opener.sceneCount = kRestaurantBuildIndex;
    opener.exclamationMark = AddBadge(parts.root, "ExclamationMark");
    // Hides button and sunburst together. The waiting card uses the same slot, so both start
    // hidden.
    slot.SetActive(false);
    return slot;
}

Object& AddWaitingImage(Object& area) {
    Object& card = AddCard(area, "RestaurantWaiting", hud::RightSlot(1), palette::kStone, 42);
    AddIcon(card, "Icon", "restaurant", Inset(16, 24, 16, 14)).color = Hex(0x9C94B0);
    AddIcon(card, "Lock", "lock", Centered({84, 84}, {0, 6}));
    const Placement below = At(kBottomCenter, {0, -40}, {206, 104});
    // Starts empty; the component holds the label so that it can fill in the text.
    card.Add<IdleButtonWaitingImage>().text = AddLabel(card, "Text", "", below, kSmallText);
    card.SetActive(false);
    return card;
}

IdleCanvasComponents& AddRestaurantHolder(Object& root) {
    auto& holder = AddHolder<IdleCanvasComponents>(root, "IdleCanvas");
    Object& area = AddSafeArea(holder.Owner());
    holder.idleButton = AddRestaurantButton(area);
    holder.idleButtonWaiting = AddWaitingImage(area);
    return holder;
}

/// Answers with the opener, which is on the holder's first child.
OpenShop& AddShopHolder(Object& root) {
    auto& holder = AddHolder<ShopCanvasComponents>(root, "ShopCanvas");
    Object& area = AddSafeArea(holder.Owner());
    const ButtonParts parts =
        AddIconButton(area, "ShopButton", hud::RightSlot(0), palette::kTeal, "shop", "SHOP");
    parts.root.SetActive(false);
    holder.shopButton = parts.root;

    // On the safe area and not on the button, which starts hidden, so the opener stays active
    // without it.
    auto& opener = area.Add<OpenShop>();
    opener.openButton = parts.button;
    // Tells this opener from the character shop's, which leaves the flag alone.
    opener.itemShop = true;
    return opener;
}

void AddRunnerMusic(Object& root) {
    Object& music = root.AddChild("RunnerMusic");
    auto& source = music.Add<AudioSource>();
    source.clip = RunnerMusic();
    source.loop = true;
    source.playWhenEnabled = true;
    // With playWhenEnabled set, enabling the source is what starts the music, so it stays off
    // until then. The check component gets the source for that purpose.
    source.SetEnabled(false);
    music.Add<BackgroundSoundCheckForPotato>().backgroundPotatoSound = source;
}

}  // namespace

void AddRunnerServices(Object& persistentRoot, const GameData& data) {
    const IdleCanvasComponents& restaurant = AddRestaurantHolder(persistentRoot);
    OpenShop& opener = AddShopHolder(persistentRoot);
    opener.idleButton = restaurant.idleButton;
    // Opener and panel need each other: the close button inside the panel takes the opener, and
    // the opener then takes the finished panel.
    opener.shop = AddItemShop(persistentRoot, data, opener);
    auto& buttons = opener.Owner().Add<OpenCloseCheckForPotatoLevelUIs>();
    buttons.idleLevelWaiting = restaurant.idleButtonWaiting;

    // The root must already hold the SplashComponents, since the result is used unchecked. The
    // search includes inactive objects, so it may be hidden at this point.
    SplashComponents& splash = *persistentRoot.GetInChildren<SplashComponents>(Inactive::Include);
    splash.gemCanvas = AddGemWallet(persistentRoot);
    splash.openCloseCheckForPotatoLevelUIs = buttons;
    AddRunnerMusic(persistentRoot);
}

}  // namespace spud
