/*
 * Swaps the hint of a presented step for that of an earlier job while its own cannot be done yet.
 * Each frame takes the job of the current step, works back through what it depends on and
 * redirects the manager to the place, picture and text of the result. Towards and TowardsASale
 * call each other for this, and each call moves to an earlier job until one can be done, so a new
 * rule must not lead back to a job already ruled out.
 */
#include "meta/onboarding_detours.h"

#include <algorithm>

#include "idle/building/money.h"
#include "idle/customers/customer_manager.h"
#include "idle/customers/line.h"
#include "idle/customers/table.h"
#include "idle/player/character_stack.h"
#include "idle/production/item_placer.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"
#include "meta/onboarding.h"
#include "platform/core/game_clock.h"

namespace spud {
namespace {

/// Seconds. Outlasts the flight of a bucket, and lets the player fill both hands before being called away.
constexpr float kPatience = 0.8f;

const CharacterStack& Carried() { return *Registry().player->Get<CharacterStack>(); }

bool HoldsFries() { return Carried().HaveThisItemInHand(Tags::ChickenBucket); }

bool HandsAreFull() { return Carried().HandCount() >= Carried().MaxHandStackCount(); }

bool HasBills(const Moneys& pile) {
    const auto liesThere = [](const Ref<Money>& bill) { return bill->Owner().IsActive(); };
    return std::any_of(pile.moneysInScene.begin(), pile.moneysInScene.end(), liesThere);
}

// An entry may be an empty ref, so the size of the list does not tell whether someone sits here.
bool HasGuests(const Table& table) {
    const auto isThere = [](const Ref<CustomerManager>& guest) { return static_cast<bool>(guest); };
    return std::any_of(table.customersSittingInThisTable.begin(), table.customersSittingInThisTable.end(),
                       isThere);
}

}  // namespace

void OnboardingDetours::Update() {
    Onboarding& onboarding = *Registry().onboardingManager;
    // CurrentStep is dereferenced next without a null check, so this has to return once no step is
    // left.
    if (!onboarding.IsPresenting()) return;
    const Ref<Object> current = onboarding.CurrentStep()->transform;
    const auto step =
        std::find_if(steps.begin(), steps.end(), [&](const Step& s) { return s.marker == current; });
    if (step == steps.end()) return;

    const Job wanted = Towards(step->job);
    // Runs on while the wanted job differs from the shown one and drops to 0 as soon as they
    // agree, so a change that lasts 0.5 seconds never reaches the hint.
    outdatedFor = wanted == shown ? 0 : outdatedFor + Time().Delta();
    // The exchange stands first so that it runs in every frame and keeps the marker up to date. A
    // new step gets its job at once, without the patience.
    if (std::exchange(marker, current) != current || outdatedFor > kPatience) shown = wanted;

    const auto hint = hints.find(shown);
    if (hint == hints.end()) return;
    const Ref<Table> table = TableFor(shown);
    // A table keeps the hint for the moment between its last leftover and its being clean.
    if (!table && (shown == Job::LetEat || shown == Job::Clean)) return;
    onboarding.Redirect(table ? table->Owner().Position() : hint->second.place, hint->second.image,
                        hint->second.text);
}

OnboardingDetours::Job OnboardingDetours::Towards(Job goal) const {
    // Full hands are emptied at the counter if there is a bucket to serve among the load,
    // otherwise at the bin.
    const Job emptyHands = HoldsFries() ? Job::Serve : Job::Bin;
    switch (goal) {
        case Job::Fetch:
            return HandsAreFull() ? emptyHands : goal;
        case Job::Serve:
            // Falling back to Fetch also covers hands full of other things: with only dirty
            // buckets in them, Serve becomes Fetch, and Fetch becomes Bin.
            return HoldsFries() ? goal : Towards(Job::Fetch);
        case Job::Sell:
            return TowardsASale();
        case Job::Collect:
            return HasBills(*takings) ? goal : TowardsASale();
        case Job::LetEat:
            return TableFor(goal) ? goal : TowardsASale();
        case Job::Clean:
            // With no dirty seat the way leads back to the guests, and with no guests either, on
            // to a sale.
            if (!TableFor(goal)) return Towards(Job::LetEat);
            return HandsAreFull() ? emptyHands : goal;
        case Job::Bin:
            break;
    }
    // Only Bin gets here, as the other cases return. Without a dirty bucket in hand there is
    // nothing to throw away, so a table has to be cleaned first.
    return Carried().HaveThisItemInHand(Tags::DirtyChickenBucket) ? goal : Towards(Job::Clean);
}

OnboardingDetours::Job OnboardingDetours::TowardsASale() const {
    // The test for a dirty table also ends the recursion: Towards(Clean) finds that table and does
    // not come back here.
    if (!Restaurant().tableManager->ThereIsEmptyTable() && TableFor(Job::Clean)) return Towards(Job::Clean);
    const Ref<Object> guest = counter->line->FirstCustomer();
    const bool isServed = guest && guest->Get<CustomerManager>()->currentOrder.countsToTakeMeatInLines == 0;
    // A first guest who still wants 2 buckets at an empty counter leads to Serve, and from there
    // to Fetch if none are in hand.
    return isServed || counter->ItemCount() > 0 ? Job::Sell : Towards(Job::Serve);
}

Ref<Table> OnboardingDetours::TableFor(Job job) const {
    for (const Ref<Table>& table : tables) {
        // The first match in list order wins. Jobs other than Clean and LetEat match no table, so
        // their hints use the fixed place.
        if (job == Job::Clean ? !table->dirtySeats.empty() : job == Job::LetEat && HasGuests(*table))
            return table;
    }
    return {};
}

}  // namespace spud
