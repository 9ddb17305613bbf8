/*
 * Builds the upgrade ladder of a fryer or a worker: a hidden object holding the Upgrades
 * component, one component for each effect of each level, and the floor pad that sells them. The
 * two public functions differ in who owns the ladder and in which half of Upgraded they fill;
 * AddLevels does the rest for both. The ladder's object starts switched off, and its pad, being a
 * child, is off with it.
 */
#include "content/restaurant/staff/upgrade_pads.h"

#include "content/art/effects.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/staff/staff_data.h"
#include "content/ui/flourishes.h"
#include "content/ui/pictures.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/upgradeables.h"
#include "idle/building/upgrades.h"
#include "idle/production/chicken_bucket_machine.h"
#include "idle/staff/worker.h"
#include "idle/tags.h"

namespace spud {
namespace {

using namespace palette;
using Effect = UpgradeLadder::Effect;

constexpr float kPadScale = 0.8f;  ///< of a buy pad

/// Whichever of the two the levels belong to.
struct Upgraded {
    // Exactly one of the two is set. AddLevels tests this one to choose the icon and the object
    // that sparkles.
    Ref<ChickenBucketMachine> fryer;
    Ref<Worker> worker;
};

// Works for kinds with a `machine` field; the fryer must be the one set in `subject`.
template <class Kind>
Kind& AddFryerEffect(Object& root, const Upgraded& subject) {
    Kind& effect = root.Add<Kind>();
    effect.machine = subject.fryer;
    return effect;
}

// The counterpart for kinds with a `worker` field.
template <class Kind>
Kind& AddWorkerEffect(Object& root, const Upgraded& subject) {
    Kind& effect = root.Add<Kind>();
    effect.worker = subject.worker;
    return effect;
}

// Adds a new component on each call, even for an effect that an earlier level already has: two
// levels that both raise Speed put two UpgradeableWorkerSpeed components on the same root, each
// listed in its own level.
Upgradeable& AddUpgradeable(Object& root, Effect effect, const Upgraded& subject) {
    switch (effect) {
        case Effect::WorkTime:
            return AddFryerEffect<UpgradeableMachineSpeed>(root, subject);
        case Effect::Motion:
            return AddFryerEffect<UpgradeableChickenBucketMachineAnimatorSpeed>(root, subject);
        case Effect::Limit:
            return AddFryerEffect<UpgradeableMachineLimit>(root, subject);
        case Effect::RingTime:
            return AddWorkerEffect<UpgradeableWorkerFillingImageSpeed>(root, subject);
        case Effect::Speed:
            return AddWorkerEffect<UpgradeableWorkerSpeed>(root, subject);
        case Effect::Capacity:
            // Capacity is built after the switch because it needs one more setting, and so the
            // function returns a value on every path.
            break;
    }
    auto& capacity = AddWorkerEffect<UpgradeableWorkerStack>(root, subject);
    capacity.handStack = true;
    return capacity;
}

/// Smaller than a buy pad and of another colour, with an arrow beside its icon and a word on what it sells.
UpgradeAreaNew& AddUpgradePad(Object& root, std::string_view icon) {
    // The trigger's own scale belongs to the rules.
    Object& holder = root.AddChild("Holder");
    // The shrinking is done on this parent, so the trigger's own scale stays free to change.
    holder.SetLocalScale(kPadScale);
    // The name comes from the owner of the ladder, so `root` must already have a parent: an owner
    // named "Cashier" gives "CashierUpgrade".
    Object& trigger = holder.AddChild(root.Parent()->name + "Upgrade");
    trigger.tag = Tags::UpgradeAreas;
    auto& pad = trigger.Add<UpgradeAreaNew>();
    pad.canvas = trigger;
    // This must come before the lines below, which use the `buyCanvas` it sets and the "Face" it
    // adds.
    AddPriceMarker(trigger, pad, icon);
    pad.buyCanvas->backgroundImage->color = kNavy.WithAlpha(0.85f);

    Object& face = *trigger.Find("Face");
    // Moves the icon left to make room: it now spans -116 to 12 across, and the arrow 14 to 118.
    face.Find("Icon")->Get<Widget>()->Place(Centered({128, 128}, {-52, 26}));
    AddIcon(face, "Arrow", "upgrade", Centered({104, 104}, {66, 26})).Owner().Add<Bob>(Vec3{0, 8, 0}, 1.0f);
    Object& tag = AddCard(face, "Tag", Centered({350, 96}, {0, 140}), kPurple, 40);
    pad.description = AddLabel(tag, "Description", "", Inset(14, 6, 14, 0), 72);
    return pad;
}

Object& AddLevelUpEffect(Object& subject) {
    ParticleSettings stars = effects::Sparkle();
    // Being shown is what starts the effect, so it is left switched off below until a level is
    // bought.
    stars.playWhenEnabled = true;
    stars.burst = 24;
    stars.rate = 14;
    stars.duration = 1.2f;
    stars.box = Vec3{1.6f};
    Object& effect = AddEffect(subject, "LevelUp", stars, kUp * 1.6f).Owner();
    effect.SetActive(false);
    return effect;
}

// `spot` is in the world and is turned into an offset from the owner, so the owner must already
// stand where it will stay.
Upgrades& AddLevels(Object& owner, const UpgradeLadder& ladder, Vec3 spot, const Upgraded& subject) {
    Object& root = owner.AddChild("Upgrades", spot - owner.Position());
    auto& upgrades = root.Add<Upgrades>();
    upgrades.saveName = owner.name;
    upgrades.increasePrice = static_cast<float>(ladder.priceRise);
    for (const UpgradeLadder::Level& level : ladder.levels) {
        UpgradeLevels& row = upgrades.upgradeLevels.emplace_back();
        row.text = level.text;
        // Prices are read as at most 1,000,000, and a float holds whole numbers of that size
        // exactly.
        row.cost = static_cast<float>(level.price);
        for (const Effect effect : level.effects)
            row.upgradeable.emplace_back(AddUpgradeable(root, effect, subject));
    }
    upgrades.upgradeArea = AddUpgradePad(root, subject.fryer ? "fryer" : "worker");
    // The link goes both ways: the ladder knows its pad, and the pad knows its ladder.
    upgrades.upgradeArea->upgrades = upgrades;
    // The effect hangs on the fryer or the worker and not under `root`, so hiding the ladder does
    // not affect it.
    upgrades.vfx = AddLevelUpEffect(subject.fryer ? subject.fryer->Owner() : owner);
    root.SetActive(false);
    return upgrades;
}

}  // namespace

// The ladder hangs on the buy pad's object, not on the fryer, so the offset and `saveName` come
// from the pad. The fryer must sit somewhere below a BuyNewThing, because the result of the lookup
// is dereferenced at once.
void AddFryerUpgrades(ChickenBucketMachine& fryer, const UpgradeLadder& ladder, Vec3 spot) {
    BuyNewThing& pad = *fryer.Owner().GetInParent<BuyNewThing>();
    pad.upgrade = AddLevels(pad.Owner(), ladder, spot, {fryer, {}}).Owner();
}

Upgrades& AddWorkerUpgrades(Worker& worker, const UpgradeLadder& ladder, Vec3 spot) {
    Upgrades& upgrades = AddLevels(worker.Owner(), ladder, spot, {{}, worker});
    // Set here and not in AddLevels, which does not treat the two kinds differently in this
    // respect.
    upgrades.isWorker = true;
    return upgrades;
}

}  // namespace spud
