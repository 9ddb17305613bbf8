/*
 * Puts the player together: the body that moves and collides, the stack it carries, the characters
 * to choose from, the footprints and the ring at its feet. The root is scaled down to 0.07, so
 * lengths given directly on it are multiplied by kMetre, while the characters and the ring sit in
 * children that undo the scale. All characters are built at once and only the first is shown. The
 * registry entries written at the end are what the cameras and other builders use to find the
 * player.
 */
#include "content/restaurant/restaurant_player.h"

#include "content/art/model.h"
#include "content/art/people.h"
#include "content/game_data.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/money_pile.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/pictures.h"
#include "idle/player/character_animation.h"
#include "idle/player/character_models.h"
#include "idle/player/character_stack.h"
#include "idle/player/foot_print.h"
#include "idle/player/footsteps.h"
#include "idle/player/idle_character_collision.h"
#include "idle/player/idle_character_upgrade.h"
#include "idle/player/joystick_control.h"
#include "idle/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/render/mesh_builder.h"
#include "shell/game_components.h"
#include "shell/ui_look_camera.h"

namespace spud {
namespace {

using namespace palette;

/// The stack's rules give the player's radii in these units.
constexpr float kRootScale = 0.07f;
constexpr float kMetre = 1 / kRootScale;
/// Over the floor and the markers of the zones.
constexpr float kDecalHeight = 0.08f;

/// A child in which lengths are metres again.
Object& AddInMetres(Object& player, std::string name) {
    Object& child = player.AddChild(std::move(name));
    child.SetLocalScale(kMetre);
    return child;
}

/// A ring round the feet with a point ahead, which tells the player from the crowd.
Object& AddSight(Object& player) {
    const MeshRef mesh = CachedMesh([](MeshBuilder& m) {
        m.Add(Torus(0.72f, 0.06f, 24, 4), kMainPaint).Scaled({1, 0.2f, 1});
        // The triangle is drawn upright and then laid flat, which turns its height into length
        // ahead. It runs from 0.86 to 1.16, clear of the ring, whose outer edge is at 0.78.
        m.Add(Extrusion({{-0.24f, 0}, {0.24f, 0}, {0, 0.3f}}, 0.02f), kMainPaint)
            .Turned({90, 0, 0})
            .At({0, 0, 0.86f});
    });
    Object& sight = AddInMetres(player, "Sight");
    AddModel(sight, "Ring", mesh, kUp * kDecalHeight, {.color = kGem, .glow = 0.8f})
        .Get<MeshRenderer>()
        ->castsShadow = false;
    return sight;
}

FootPrintPlayer& AddFootPrints(Object& player) {
    auto& prints = player.Add<FootPrintPlayer>();
    prints.root = player;
    // The feet hang straight from the scaled root, so their places need the factor.
    prints.leftFootPoint = player.AddChild("LeftFoot", Vec3{-0.2f, kDecalHeight, 0.2f} * kMetre);
    prints.rightFootPoint = player.AddChild("RightFoot", Vec3{0.2f, kDecalHeight, 0.2f} * kMetre);
    player.Add<PlayerMudDetection>().footPrintPlayer = prints;
    return prints;
}

Object& AddCharacterModel(Object& characters, const CharacterOffer& offer, const PersonLook& look,
                          FootPrint& prints) {
    const PersonParts person = AddPerson(characters, offer.name, look);
    person.root.Add<IdleCharacterMagicGlove>().gloves = person.gloves;
    using Bonus = NewCharacterUpgrade::UpgradeTypes;
    // Each bonus is stored in a single byte, so an offer's speed and capacity have to stay within
    // 0 to 255.
    person.root.Add<IdleCharacterNewCharacterUpgrade>().newCharacterUpgrades = {
        {Bonus::Speed, static_cast<uint8_t>(offer.speed)},
        {Bonus::Stack, static_cast<uint8_t>(offer.capacity)}};

    Object& probe = person.root.AddChild("FloorTrigger");
    probe.Add<SphereCollider>(0.15f).AsTrigger();
    probe.Add<IdleCharacterFloorTrigger>();
    auto& steps = person.root.Add<IdleCharacterAnimationEvents>();
    // Each step in the clip gives both a footstep and a print, and other clip events are ignored.
    // The function keeps references to both components, so they must live as long as the animator
    // can still send events.
    person.animator.onClipEvent.Subscribe(steps, [&steps, &prints](std::string_view event) {
        if (event != kFootStepEvent) return;
        steps.FootStep();
        prints.CreateFootPrint();
    });
    return person.root;
}

void AddCharacters(Object& player, CharacterAnimation& animation, const std::vector<CharacterOffer>& offers) {
    Object& characters = AddInMetres(player, "Characters");
    FootPrint& prints = AddFootPrints(player);
    for (size_t i = 0; i < offers.size(); ++i) {
        // Offer i takes look i without a check, so there must be at least as many looks as offers.
        AddCharacterModel(characters, offers[i], PlayerLooks()[i], prints).SetActive(i == 0);
    }
    // This is the character left active above. The list of offers must not be empty, or there
    // would be no first child to take. Nothing else may be added under this parent before the
    // people, or the child numbers would no longer match the offers.
    animation.character = characters.Child(0);
    player.Add<IdleCharacterSelection>().characters = characters;
}

void AddStack(Object& player, int capacity) {
    auto& stack = player.Add<IdleCharacterStack>();
    stack.maxObjectCountInHand = stack.maxObjectCountInBack = capacity;
    stack.fullText = AddStackPoints(player, kMetre);
    // In the root's units 3.7 is a radius of about 0.26 m, while the height of 2 m and the centre
    // at 1 m are converted.
    stack.doorPhysicCollider =
        player.AddChild("DoorCollider").Add<CapsuleCollider>(3.7f, 2 * kMetre, kUp * kMetre).AsTrigger();
}

void AddUpgrades(Object& player, const PlayerTuning::UpgradeSteps& steps) {
    auto& upgrade = player.Add<IdleCharacterUpgrade>();
    upgrade.speedUpgrade = steps.speed;
    upgrade.stackUpgrade = steps.capacity;
    upgrade.moneyIncomeUpgrade = steps.income;
}

}  // namespace

// The factor lets carriers of different scales share these places. The player passes 14.29, and a
// carrier whose units are metres passes 1. The hand point is 0.98 m ahead and the back point 0.7 m
// behind.
Object& AddStackPoints(Object& carrier, float metre) {
    carrier.AddChild("HandStackPoint", Vec3{0, 1.1f, 0.98f} * metre);
    carrier.AddChild("BackStackPoint", Vec3{0, 1.05f, -0.7f} * metre);

    Object& label = AddWorldCanvas(carrier, "FullText", Vec3{0, 3.2f, 0.98f} * metre, {190, 90}, 1.7f * metre,
                                   CanvasSpace::OverWorld);
    label.Add<UILookCamera>();
    Object& card = AddCard(label, "Card", Fill(), kRed, 45);
    card.Add<PopIn>();
    AddLabel(card, "Text", "MAX", Inset(16, 6, 16, 0), 56);
    label.SetActive(false);
    return label;
}

void AddRestaurantPlayer(RestaurantParts& parts) {
    const PlayerTuning& tuning = parts.data.restaurantPlayer;
    Object& player = parts.scene.Add("Player", plan::kPlayerStart);
    player.tag = Tags::Player;
    player.SetLocalScale(kRootScale);
    // Just clear of the floor, so that walking never scrapes along it.
    player.Add<CharacterController>(7.37f, 2.1f * kMetre, kUp * 1.1f * kMetre);

    auto& control = player.Add<JoystickControl>();
    control.movSpeed = tuning.speed;
    control.rotSpeed = tuning.turnSpeed;
    // It is added before the characters, because AddCharacters fills in which one it animates.
    auto& animation = player.Add<IdleCharacterAnimation>();
    AddStack(player, tuning.capacity);
    auto& zones = player.Add<IdleCharacterCollision>();
    zones.fillingTimeInSeconds = tuning.ringTime;
    zones.moneyInstantiateSystem = BuildMoneyBurst;
    AddUpgrades(player, tuning.upgradeSteps);
    AddCharacters(player, animation, parts.data.lounge.characters);
    player.Add<IdleCharacterComponents>().sight = AddSight(player);

    // The cameras read the player and its collision component from here, so this has to be done
    // before they are built.
    parts.registry.player = player;
    parts.registry.joystickControl = control;
    parts.registry.idleCharacterAnimation = animation;
    parts.registry.playerCollision = zones;
}

}  // namespace spud
