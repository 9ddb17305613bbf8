/*
 * Builds the two timed boosts of the player, a hoverboard and magic gloves, and connects them to
 * the scene. Both rules sit on one child of the player, share the character stack, and have a
 * hidden countdown each on the HUD. The board begins hidden too; while it is shown, BoardDeck
 * carries the player's models on it. The player, the HUD, the joystick control and the character
 * animation must exist before AddPlayerBoosts runs.
 */
#include "content/restaurant/pickups/player_boosts.h"

#include "content/art/effects.h"
#include "content/art/model.h"
#include "content/game_data.h"
#include "content/restaurant/pickups/pickup_models.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/hud_layout.h"
#include "content/ui/pictures.h"
#include "idle/player/character_animation.h"
#include "idle/player/character_models.h"
#include "idle/player/character_stack.h"
#include "idle/player/joystick_control.h"
#include "meta/boosts.h"
#include "meta/timer_canvas.h"
#include "shell/game_components.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kDeckHeight = 0.42f;  ///< metres; as far as the stack is raised

/// Keeps the player's models standing on its object for as long as that is shown.
class BoardDeck : public Component {
public:
    Ref<Object> riders;

private:
    // Copies the board's world position in each frame, so the riders share its bobbing as well as
    // its height.
    void LateUpdate() override { riders->SetPosition(Owner().Position()); }
    // Puts the riders back at their parent's origin; without this they would go on floating at
    // deck height once the board is hidden.
    void Disabled() override { riders->SetLocalPosition(Vec3{0}); }
};

Object& AddBoard(Object& boosts, Object& riders) {
    Object& board = AddModel(boosts, "Hoverboard", HoverboardModel(), kUp * kDeckHeight, {.glow = 0.3f});
    board.Add<Bob>(kUp * 0.04f, 1.2f);
    board.Add<BoardDeck>().riders = riders;
    AddEffect(board, "Wake", PickupGlitter(kGem, {1.1f, 0.1f, 0.2f}, 18), {0, -0.1f, -1.2f});
    board.SetActive(false);
    return board;
}

// Each child of `characters` must have an IdleCharacterMagicGlove, since the result of Get is used
// unchecked.
void AddGlitterToGloves(Object& characters) {
    const ParticleSettings magic = PickupGlitter(kLilac, Vec3{0.5f}, 3);
    for (const Object* model : characters.Children()) {
        for (const Ref<Object>& glove : model->Get<IdleCharacterMagicGlove>()->gloves)
            AddEffect(*glove, "Glitter", magic, kUp * -0.56f);
    }
}

TimerCanvas& AddCountdown(Object& hud, std::string name, int slot, Color color, Sprite picture) {
    Object& root = AddWidget(hud, std::move(name), hud::LeftSlot(slot));
    // The countdown is for looking at, so touches must not stop at it.
    root.Add<CanvasGroup>().takesTouches = false;
    root.Add<PopIn>();
    AddCard(root, "Disc", Fill(), Mix(color, kWhite, 0.6f), hud::kSideButtonSize / 2);
    Image& image = AddImage(root, "Picture", {}, Centered({136, 136}, {0, 8}));
    image.sprite = picture;
    image.Owner().Add<Sway>(6.0f);
    Object& plate = AddPlate(root, "Plate", At(kBottomCenter, {0, -8}, {164, 56}), kInk, 28).Owner();
    auto& timer = root.Add<TimerCanvas>();
    timer.timerText = AddLabel(plate, "Time", "", Fill(), 42);
    root.SetActive(false);
    return timer;
}

}  // namespace

void AddPlayerBoosts(RestaurantParts& parts, Sprite hoverboard, Sprite glove) {
    Object& player = *parts.registry.player;
    Object& characters = *player.Find("Characters");
    Object& boosts = player.AddChild("RVs");
    // With the same scale as the characters, the board fits the models that stand on it.
    boosts.SetLocalScale(characters.LocalScale());

    auto& riding = boosts.Add<HoverboardRV>();
    riding.duration = parts.data.pickups.hoverboardTime;
    riding.timerCanvas = AddCountdown(*parts.hud, "HoverboardTimer", 2, kBlue, hoverboard);
    riding.joystickControl = parts.registry.joystickControl;
    riding.hoverboard = AddBoard(boosts, characters);

    auto& carrying = boosts.Add<MagicGloveRV>();
    carrying.duration = parts.data.pickups.gloveTime;
    carrying.timerCanvas = AddCountdown(*parts.hud, "GloveTimer", 3, kPink, glove);
    carrying.animation = parts.registry.idleCharacterAnimation;
    // Both boosts act on the one stack, so a change to it by either is seen by the other.
    riding.stack = carrying.stack = player.Get<CharacterStack>();
    AddGlitterToGloves(characters);
}

}  // namespace spud
