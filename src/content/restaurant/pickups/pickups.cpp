/*
 * Puts the pickups into the restaurant: a spawner that offers four kinds at shared spots, a money
 * bag for each pad, and the player's boosts. A pickup is a template, run on an empty object:
 * AddPickup makes the floating body and a hidden offer, then the kind's own builder copies its
 * tuning and fills the offer's card. The pads and their workers have to exist before AddPickups
 * runs, since it walks them to place the bags.
 */
#include "content/restaurant/pickups/pickups.h"

#include <fmt/core.h>

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/game_data.h"
#include "content/restaurant/building/masonry.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/pickups/pickup_models.h"
#include "content/restaurant/pickups/pickup_offer.h"
#include "content/restaurant/pickups/player_boosts.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/ui/flourishes.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/upgrades.h"
#include "idle/staff/worker.h"
#include "idle/tags.h"
#include "meta/boosts.h"
#include "meta/pad_money_bag.h"
#include "meta/rv_kinds.h"
#include "meta/rv_spawner.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"
#include "shell/extension_methods.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kTriggerRadius = 0.7f;  ///< metres
constexpr float kFloatHeight = 1.4f;    ///< metres
constexpr float kLeanBack = -25;        ///< degrees; shows its face to the camera above

// The model is a function and not a mesh, so these constants can be set up at program start
// without building any geometry.
struct PickupLook {
    const char* name;
    MeshRef (*model)();
    Color color;
    Vec3 turn{0};  ///< degrees that bring its best side to the front
    float scale = 1.2f;
};

const PickupLook kMoneyBagLook{"MoneyBag", MoneyBagModel, kGreen};
const PickupLook kDiamondBagLook{"DiamondBag", DiamondBagModel, kGem};
const PickupLook kHoverboardLook{"HoverboardPickup", HoverboardModel, kBlue, {-50, 90, 90}, 1};
const PickupLook kGloveLook{"GlovePickup", GlovePickupModel, kPink, {0, 0, 12}, 1.3f};

Material Shine() { return {.gloss = 0.7f, .glow = 0.25f}; }

// Uses the look's turn but neither its scale nor the lean of the floating model; the view angles
// stand in for the lean.
Sprite PictureOf(const PickupLook& look) {
    return PortraitOf(look.name, {{look.model(), Shine(), glm::mat4_cast(Euler(look.turn))}},
                      {.viewAngles = {12, 192, 0}});
}

/// It springs up, floats and looks about, and on "trigger" swells and is gone.
const SharedController& PickupController() {
    // One controller serves all pickups. Its clips move "Floater", the name AddLooks gives, so the
    // halo and the sparkle, which hang on the root, stay where they are.
    static const SharedController kController = [] {
        AnimatorController c;
        c.AddState("Appear", Clip::Once(0.45f).On("Floater").Scale(Ramp(0.01f, 1, Ease::OutBack)));
        c.AddState("Float", Clip::Looping(2.4f)
                                .On("Floater")
                                .MoveY({{0, 0}, {0.25f, 0.25f}, {0.5f, 0}, {0.75f, 0.25f}})
                                .TurnY(Swing(28)));
        // The spring-up plays once and hands over to the float, which loops until "trigger" is
        // set.
        c.From("Appear", "Float").AtEnd();
        c.AddTriggered(
            "trigger",
            Clip::Once(0.33f).On("Floater").MoveY(Ramp(0, 1.8f)).Scale({{0, 1}, {0.4f, 1.4f}, {1, 0.01f}}),
            0.05f);
        return c.Share();
    }();
    return kController;
}

void AddLooks(Object& root, const PickupLook& look) {
    Object& floater = root.AddChild("Floater", kUp * kFloatHeight);
    Object& model = AddModel(floater, "Model", look.model(), Vec3{0}, Shine());
    // The right-hand factor applies first: the model is turned to its best side and then leaned
    // back about the floater's x, so the lean is the same for all looks.
    model.SetLocalRotation(Euler({kLeanBack, 0, 0}) * Euler(look.turn));
    model.SetLocalScale(look.scale);

    Object& halo = AddModel(root, "Halo", PickupHaloModel(), kUp * 0.06f, {.color = look.color, .glow = 0.7f});
    halo.Get<MeshRenderer>()->castsShadow = false;
    halo.Add<Pulse>(0.08f, 1.2f);
    AddEffect(root, "Sparkle", PickupGlitter(kYellow, {1.9f, 1.6f, 1.2f}, 9), kUp * kFloatHeight);
}

// The root, which stays active, carries the trigger, the animator and the timer that closes the
// pickup. The Kind goes on a child, and the caller still has to fill that child with a card.
template <class Kind>
Kind& AddPickup(Object& root, const PickupLook& look, const PickupsTuning& tuning) {
    root.name = look.name;
    root.tag = Tags::RV;
    // Centred 1 above the ground and 2 high, so it stands on the floor.
    root.Add<CapsuleCollider>(kTriggerRadius, 2.0f, kUp).AsTrigger();
    AddLooks(root, look);
    Object& offer = root.AddChild(std::string(RV::kOfferName));
    // Switched off before the Kind is added, so that neither it nor its card is live while the
    // pickup merely floats.
    offer.SetActive(false);
    Kind& pickup = offer.Add<Kind>();
    pickup.animator = root.Add<Animator>(PickupController());
    auto& closing = root.Add<RVClosing>();
    // The lifetime is copied here, once for each pickup built.
    closing.remainingTimeInSeconds = tuning.lifetime;
    closing.rv = pickup;
    return pickup;
}

// The reward is passed empty because the amount is not fixed here; the bag keeps the returned text
// so that it can be written later.
void BuildMoneyBag(Object& root, const PickupsTuning& tuning) {
    auto& bag = AddPickup<MoneyBag>(root, kMoneyBagLook, tuning);
    bag.startingMoneyAmount = tuning.moneyBag.starting;
    bag.increaseMoneyAmount = tuning.moneyBag.increase;
    bag.limitMoneyAmount = tuning.moneyBag.limit;
    bag.description =
        AddPickupOffer(bag, {"MONEY BAG", kGreen, PictureOf(kMoneyBagLook), "money", "", "Finders keepers!"});
}

void BuildDiamondBag(Object& root, const PickupsTuning& tuning) {
    auto& bag = AddPickup<DiamondBag>(root, kDiamondBagLook, tuning);
    bag.startingDiamondAmount = tuning.diamondBag.starting;
    bag.increaseDiamondAmount = tuning.diamondBag.increase;
    bag.limitDiamondAmount = tuning.diamondBag.limit;
    bag.valueText =
        AddPickupOffer(bag, {"GEM BAG", kTeal, PictureOf(kDiamondBagLook), "gem", "", "Gems hire staff"});
}

// The reward is a fixed word, so the returned text is not kept. The time is rounded to whole
// seconds: 45.0 reads "Ride for 45 s".
void BuildHoverboard(Object& root, const PickupsTuning& tuning) {
    AddPickupOffer(AddPickup<HoverBoard>(root, kHoverboardLook, tuning),
                   {"HOVERBOARD", kBlue, PictureOf(kHoverboardLook), "speed", "FAST",
                    fmt::format("Ride for {:.0f} s", tuning.hoverboardTime)});
}

// The count on the card comes from the constant in MagicGloveRV, so the two cannot drift apart.
void BuildGlove(Object& root, const PickupsTuning& tuning) {
    AddPickupOffer(
        AddPickup<MagicGlove>(root, kGloveLook, tuning),
        {"MAGIC GLOVE", kPurple, PictureOf(kGloveLook), "stack", fmt::format("+{}", MagicGloveRV::kExtraItems),
         fmt::format("Carry for {:.0f} s", tuning.gloveTime)});
}

// Captures `tuning` by reference, so it has to outlive the template. Pass the restaurant's own
// data, never a temporary.
Template Tuned(void (*build)(Object&, const PickupsTuning&), const PickupsTuning& tuning) {
    return [build, &tuning](Object& root) { build(root, tuning); };
}

void AddSpawner(Object& root, const PickupsTuning& tuning) {
    // Made once and listed under all four kinds, so that any of them can turn up at any spot.
    std::vector<Ref<Object>> points;
    points.reserve(plan::kPickupSpots.size());
    for (const Vec3 spot : plan::kPickupSpots) points.emplace_back(root.AddChild("PickupPoint", spot));
    auto& spawner = root.Add<RVSpawner>();
    spawner.minRandomTime = tuning.shortestDelay;
    spawner.maxRandomTime = tuning.longestDelay;
    spawner.rvs = {{RvTypes::moneyBag, {Tuned(BuildMoneyBag, tuning)}, points},
                   {RvTypes::hoverboard, {Tuned(BuildHoverboard, tuning)}, points},
                   {RvTypes::diamondBag, {Tuned(BuildDiamondBag, tuning)}, points},
                   {RvTypes::magicGlove, {Tuned(BuildGlove, tuning)}, points}};
}

/// The nearest that leaves the pad itself clear.
Vec3 BagSpotBeside(Vec3 pad) {
    constexpr float kClearance = 2.1f;  // metres
    // Spots nearer than 2.1 cost infinity and so lose to any other: of distances 1.5, 3 and 5, the
    // one at 3 wins. If all are too near, the first in the list is taken. The list must not be
    // empty, as the result is dereferenced.
    const auto cost = [pad](Vec3 spot) {
        const float distance = FlatDistance(spot, pad);
        return distance < kClearance ? kInfinity : distance;
    };
    return *std::min_element(plan::kPadBagSpots.begin(), plan::kPadBagSpots.end(),
                             [&cost](Vec3 a, Vec3 b) { return cost(a) < cost(b); });
}

PadMoneyBag& AddPadBag(Object& pad, Object& points, const PickupsTuning& tuning) {
    auto& bag = pad.Add<PadMoneyBag>();
    bag.moneyRV = Tuned(BuildMoneyBag, tuning);
    // The spot is chosen once, from where the pad stands now. Nothing reserves it, so neighbouring
    // pads can share one. The point hangs under `points` and not under the pad, so it does not
    // follow the pad's own state.
    bag.moneyRVPoint = points.AddChild("BagPoint", BagSpotBeside(pad.Position()));
    return bag;
}

void AddPadBags(const RestaurantParts& parts, Object& points) {
    const auto addToUpgradesOf = [&](const Object& owner) {
        // Upgrade areas may still be switched off at this stage, and a search of active objects
        // alone would miss them.
        for (const Ref<UpgradeAreaNew>& pad : owner.GetAllInChildren<UpgradeAreaNew>(Inactive::Include))
            AddPadBag(pad->Owner(), points, parts.data.pickups);
    };
    for (const Ref<BuyNewThing>& pad : parts.pads) {
        // `oldArea` is passed on for bought pads alone; the bags of upgrade areas keep the
        // default.
        AddPadBag(pad->Owner(), points, parts.data.pickups).oldArea = pad->oldArea;
        addToUpgradesOf(pad->Owner());
        // The workers a pad opens need not be its children, so their upgrade areas are searched
        // for separately.
        for (const Ref<Worker>& worker : pad->workerOpenToAfterBuy) addToUpgradesOf(worker->Owner());
    }
}

}  // namespace

void AddPickups(RestaurantParts& parts) {
    Object& root = parts.scene.Add("Pickups");
    AddSpawner(root, parts.data.pickups);
    AddPadBags(parts, root);
    // The boosts get the same pictures that the two offers show on their cards.
    AddPlayerBoosts(parts, PictureOf(kHoverboardLook), PictureOf(kGloveLook));
}

}  // namespace spud
