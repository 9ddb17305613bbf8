/*
 * Turns the onboarding steps of the game data into a running tutorial over a restaurant that is
 * already built. AddGuidance makes the manager, which follows the player, and feeds the steps in
 * order to a StepBuilder. For each one that appends an Onboardings entry with a marker, then hands
 * the marker's OnboardingPoint to the component that sees the deed done, be it a pad, worker,
 * machine, desk, table or panel. Entries keep the order of the data, so an index means the same
 * step in both. The starting money is sized to pay for the first purchases, and the item pointers
 * are tied in last.
 */
#include "content/restaurant/guidance/guidance.h"

#include <cmath>

#include "content/game_data.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/guidance/onboarding_looks.h"
#include "content/restaurant/money_pile.h"
#include "content/restaurant/restaurant_cameras.h"
#include "content/restaurant/stations/stations.h"
#include "idle/building/money.h"
#include "idle/customers/line.h"
#include "idle/customers/payment.h"
#include "idle/customers/table.h"
#include "idle/player/upgrade_system.h"
#include "idle/production/item_placer.h"
#include "idle/production/reception.h"
#include "idle/production/restaurant_components.h"
#include "idle/production/trash.h"
#include "idle/staff/worker.h"
#include "idle/tags.h"
#include "meta/hints.h"
#include "meta/onboarding.h"
#include "meta/onboarding_point.h"
#include "meta/starting_money.h"
#include "platform/animation/follow_constraint.h"
#include "platform/render/sprite_atlas.h"
#include "platform/ui/button.h"
#include "runner/potato_scene_opener.h"
#include "shell/extension_methods.h"

namespace spud {
namespace {

using Deed = OnboardingStepData::Deed;

// Counted from one, so WireUpgrade takes 1 off it to index the panel's upgrades.
constexpr int kCapacityButton = 3;
// Caps the heap however dear the first purchases are; beyond it the money no longer covers them in
// full.
constexpr int kMostStartingBills = 120;

/// Nothing is active while a scene is being built, so the usual searches would find nothing.
template <class Matches>
Object& Built(Matches matches) {
    Ref<Object> found;
    for (Object* root : World::Current().Roots()) {
        root->ForEachInTree([&](Object& object) {
            if (!found && matches(object)) found = object;
        });
    }
    return *found;
}

/// What the purchases that come straight after the starting money cost.
int FirstPurchases(const GameData& data) {
    int sum = 0;
    for (const OnboardingStepData& step : data.onboarding) {
        if (step.deed == Deed::Buy) {
            sum += data.unlockChain[step.what].price;
        } else if (step.deed != Deed::StartingMoney) {
            break;
        }
    }
    return sum;
}

/// Builds the steps one by one, and ties each to whoever sees its deed done.
class StepBuilder {
public:
    StepBuilder(RestaurantParts& parts, Object& manager);
    void Add(const OnboardingStepData& stepData);

    Ref<Object> startingPile;  ///< absent without a step for it

private:
    // The step being built is the last in the list, so this holds only once Add has appended it.
    // The reference does not outlive the next append.
    Onboardings& Step() const { return onboarding.onboardings.back(); }
    OnboardingPoint& Point() const { return Step().Point(); }
    // The onboarding takes a target at the origin for none at all, so a marker must not be put
    // there.
    void PointAt(Vec3 place) const { Step().transform->SetPosition(Flattened(place)); }
    Worker& WorkerAt(int index) const;

    void Wire();
    void WireStartingMoney();
    void WirePurchase();
    void WireHiring();
    void WireKitchen();
    void WireCounter();
    void WireTables();
    void WireBin();
    void WireUpgrade();
    void WirePlay();

    RestaurantParts& parts;
    Onboarding& onboarding;
    Object& markers;
    std::vector<Ref<Table>> tables;
    Ref<ReceptionItemHolder> counter;
    Ref<Moneys> takings;
    Ref<Payment> desk;
    const OnboardingStepData* data = nullptr;  ///< of the step being built
};

// The pads must hold their areas by now, since tables and counter are looked up through them.
// Without a counter for sale the last three references stay empty, and the data must then have no
// step that WireCounter handles.
StepBuilder::StepBuilder(RestaurantParts& parts, Object& manager)
    : parts(parts),
      onboarding(*manager.Get<Onboarding>()),
      markers(parts.scene.Add("OnboardingPoints")),
      tables(AllForSale<Table>(parts)) {
    const auto counters = AllForSale<ReceptionStartAcceptCustomer>(parts);
    if (counters.empty()) return;
    const Object& counterPad = counters.front()->Owner();
    const Reception& reception = *counterPad.GetInChildren<Reception>(Inactive::Include);
    desk = counterPad.GetInChildren<Payment>(Inactive::Include);
    counter = reception.itemHolder;
    takings = reception.moneyArea;
}

void StepBuilder::Add(const OnboardingStepData& stepData) {
    // Only the address is kept, and the Wire methods read the step through it, so it must last
    // until Add returns.
    data = &stepData;
    SpriteNamed(data->picture);  // so that a misspelt one is refused now, and not when its step comes up
    std::vector<Onboardings>& steps = onboarding.onboardings;
    // This reference and Step() name the same entry. Nothing may be appended before Add is done,
    // or it would dangle.
    Onboardings& step = steps.emplace_back();
    step.transform = markers.AddChild(data->name);
    step.showTime = data->delay;
    step.helperImageText = data->picture;
    step.helperText = data->text;
    auto& point = step.transform->Add<OnboardingPoint>();
    // A negative index means no predecessor. This one and those in redo look up entries already
    // appended, so they must name earlier steps.
    if (data->after >= 0) point.beforeTransform = steps[data->after].transform;
    for (const int earlier : data->redo) step.resetIfLastPointOnBegin.push_back(steps[earlier].transform);
    // Wiring needs the point that was just added, and it also moves the marker, so the close-up is
    // made only afterwards.
    Wire();
    if (!data->shot) return;
    step.camera = AddCloseUp(parts, *step.transform);
    // The marker may be gone before the shot is over.
    step.camera->SetParent(markers);
}

// Deeds that are seen in the same place share a method, which looks at the deed again to choose
// where the point goes.
void StepBuilder::Wire() {
    switch (data->deed) {
        case Deed::StartingMoney:
            return WireStartingMoney();
        case Deed::Buy:
            return WirePurchase();
        case Deed::Hire:
            return WireHiring();
        case Deed::FriesReady:
        case Deed::Take:
            return WireKitchen();
        case Deed::Serve:
        case Deed::GuestReady:
        case Deed::Sell:
        case Deed::Collect:
            return WireCounter();
        case Deed::Mess:
        case Deed::Clean:
            return WireTables();
        case Deed::Bin:
            return WireBin();
        case Deed::Upgrade:
            return WireUpgrade();
        case Deed::Play:
            WirePlay();
    }
}

// Name and component must both match, so another object of the same name is passed over. The index
// is that of the worker in the staff data.
Worker& StepBuilder::WorkerAt(int index) const {
    const std::string& name = parts.data.staff.workers[index].name;
    return *Built([&name](const Object& object) {
                return object.name == name && object.Get<Worker>();
            }).Get<Worker>();
}

void StepBuilder::WireStartingMoney() {
    const int value = parts.data.service.billValue;
    // Rounds up, so that the bills never fall short below the cap: purchases of 95 with bills of
    // 10 give (95 + 9) / 10 = 10 bills. Purchases of 0 still give one bill, so there is something
    // to pick up.
    const int bills = std::clamp((FirstPurchases(parts.data) + value - 1) / value, 1, kMostStartingBills);
    Moneys& pile = AddMoneyHeap(parts.scene.Add("Welcome"), "StartingMoney", plan::kStartingMoney, bills);
    startingPile = pile.Owner();
    pile.getMoneyOnboarding = Point();
    // The function outlives this method, so it keeps its own reference to the gift.
    Step().isDoneForGood = [gift = Ref<StartingMoney>(pile.Owner().Add<StartingMoney>())] {
        return gift->IsTouched();
    };
    PointAt(plan::kStartingMoney);
}

void StepBuilder::WirePurchase() {
    // The same index finds the price in unlockChain for FirstPurchases, so pads and chain must be
    // in the same order.
    const Ref<BuyNewThing> pad = parts.pads[data->what];
    pad->onboardingPoint = Point();
    Step().buyScript = pad;
    Step().isDoneForGood = [pad] { return pad->IsOpen(); };
    PointAt(pad->canvas->Position());
}

void StepBuilder::WireHiring() {
    const Ref<Worker> worker = WorkerAt(data->what);
    worker->onboardingPoint = Point();
    // The step depends on the worker's object being opened, and counts as done for good once the
    // worker has been bought.
    Step().needObjectOpened = worker->Owner();
    Step().isDoneForGood = [worker] { return worker->Bought(); };
    PointAt(worker->groundCanvas->Position());
}

void StepBuilder::WireKitchen() {
    MachineBase& first = *parts.restaurant.chickenBucketMachine1;
    if (data->deed == Deed::FriesReady) {
        first.waitForItemOnboardingPoint = Point();
    } else {
        // All fryers share the one point, so taking from whichever the player likes completes the
        // step, though the marker stands at the first machine.
        for (const auto& fryer : AllForSale<ChickenBucketMachine>(parts)) fryer->get2OnboardingPoint = Point();
    }
    PointAt(first.Owner().Position() + kFryerZoneOffset);
}

void StepBuilder::WireCounter() {
    if (data->deed == Deed::Serve) {
        counter->addingOnboardingpoint = Point();
        return PointAt(plan::kCounterDropOff);
    }
    if (data->deed == Deed::Collect) {
        takings->getMoneyOnboarding = Point();
        return PointAt(plan::kCounterMoney);
    }
    // Only GuestReady and Sell come this far. They use different points of the same desk, and
    // share the rule for being done for good.
    const bool sells = data->deed == Deed::Sell;
    (sells ? desk->saleOnboardingPoint : desk->customerOnboardingPoint) = Point();
    // Until the guest has had all that was ordered, the job is at the counter.
    PointAt(sells ? plan::kCashDesk : plan::kCounterDropOff);
    // With a cashier at the till the player never takes another payment.
    for (int i = 0; i < Count(parts.data.staff.workers); ++i) {
        if (parts.data.staff.workers[i].job != WorkerData::Job::Cashier) continue;
        Step().isDoneForGood = [cashier = Ref<Worker>(WorkerAt(i))] { return cashier->Bought(); };
    }
}

void StepBuilder::WireTables() {
    const bool cleans = data->deed == Deed::Clean;
    // As with the fryers, any table will do. The marker can stand at only one, so it gets the
    // first indoor one.
    for (const Ref<Table>& table : tables)
        (cleans ? table->onboardingPointCleaned : table->onboardingPointDirt) = Point();
    PointAt(plan::kIndoorTables.front());
}

void StepBuilder::WireBin() {
    Built([](const Object& object) { return object.Get<Trash>(); }).Get<Trash>()->onboardingPoint = Point();
    PointAt(plan::kBinZone);
}

void StepBuilder::WireUpgrade() {
    const Ref<UpgradeSystemManager> panel =
        parts.registry.upgradeSystemManager->Owner().Get<UpgradeSystemManager>();
    // The hand below and the money the step asks for both come from this entry, so the player is
    // sent to the button whose price was checked.
    const UpgradeSystemBaseManager::Upgrades& capacity = panel->upgrades.at(kCapacityButton - 1);
    panel->onboardingPoint = Point();
    Object& hand = AddPointingHand(capacity.button->Owner(), false);
    hand.Add<HandScaleUpDown>();

    Onboardings& step = Step();
    step.needMoney = true;
    step.moneyNeed = capacity.beginMoney;
    // The hand is made switched into both lists: it opens with the step and closes after it.
    step.openGameObjects = step.closeGameObjectsAfter = {hand};
    PointAt(Built([](const Object& object) { return object.HasTag(Tags::Upgrade); }).Position());
}

void StepBuilder::WirePlay() {
    Object& button = *parts.registry.potatoSceneUI;
    button.Get<PotatoSceneOpener>()->onboarding = Point();
    Onboardings& step = Step();
    step.dontNeedArrow = true;
    step.arrow2D = AddPointingHand(button, true);
    step.arrow2D->Add<HandScaleUpDownAdvanced>();
    step.closeGameObjectsAfter.push_back(step.arrow2D);
    // Anywhere but the origin, which means no target.
    PointAt(plan::kDoor);
}

/// Pointers would compete with the arrows, so they wait until the day's jobs have been taught.
void HoldBackPointers(Object& pointers, Onboarding& onboarding, const GameData& data) {
    for (int i = 0; i < Count(data.onboarding); ++i) {
        // Entry and data share the index because Add appends one entry for each step. Without a
        // Bin step nothing here opens the pointers.
        if (data.onboarding[i].deed == Deed::Bin)
            onboarding.onboardings[i].openGameObjectsAfter.emplace_back(pointers);
    }
}

}  // namespace

void AddGuidance(RestaurantParts& parts) {
    Object& manager = parts.scene.Add("Onboarding", plan::kPlayerStart);
    manager.Add<FollowConstraint>().source = parts.registry.player;
    auto& onboarding = manager.Add<Onboarding>();
    parts.registry.onboardingManager = onboarding;
    AddGuidingArrows(manager);
    parts.registry.helperUI = AddHelperPanel(*parts.hud, onboarding);

    StepBuilder builder(parts, manager);
    for (const OnboardingStepData& step : parts.data.onboarding) builder.Add(step);
    // This has to wait until all steps are in, for only then is the last entry the final step and
    // the pile known. It also needs at least one step in the data.
    onboarding.onboardings.back().closeGameObjectsAfter.push_back(builder.startingPile);
    HoldBackPointers(AddItemPointers(parts), onboarding, parts.data);
}

}  // namespace spud
