/*
 * Plays the restaurant frame by frame with one finger. A step goes first to onboarding buttons,
 * then to tasks and panels, then to the onboarding walk, and only then to an errand. Chores post
 * offers on a board, the best score becomes the current errand, and the pilot walks there and
 * stays until it is done or time runs out. Places that failed are shunned for a while, so the
 * choice moves on to others.
 */
#include "playtest/autopilot/restaurant_pilot.h"

#include <algorithm>

#include "idle/player/idle_character_collision.h"
#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"
#include "platform/ui/floating_stick.h"
#include "playtest/autopilot/chores/chores.h"
#include "playtest/autopilot/chores/lounge.h"
#include "playtest/autopilot/menus.h"
#include "playtest/autopilot/reward_panels.h"
#include "shell/extension_methods.h"
#include "shell/game_components.h"

namespace spud {
namespace {

constexpr Chore kChores[] = {
    chores::FetchProducts,       //
    chores::StockCounters,       //
    chores::FeedPackingTable,    //
    chores::PackBoxes,           //
    chores::GreetVips,           //
    chores::GatherDroppedBills,  //
    chores::ClearTables,         //
    chores::BinRubbish,          //
    chores::TakePayments,        //
    chores::BuyTreats,           //
    chores::PickUpGems,          //
    chores::FetchFreePickup,     //
    chores::TryBallShelf,        //
    chores::CollectBills,        //
    chores::VisitGiftWheel,      //
    chores::VisitAnimal,         //
    chores::CollectTips,         //
    chores::HireWorkers,         //
    chores::BuyUpgrades,         //
    chores::BuyPads,             //
};

/// Presses one button of its panel if that is open, and says whether it did. The first to say so ends the look.
using PanelHandler = bool (*)(Finger& finger);
constexpr PanelHandler kPanelHandlers[] = {
    chores::AnswerHiringPanel,
    chores::TakeFreeSpin,
    chores::AnswerAnimal,
    chores::ChooseVariant,
    chores::AcceptVip,  //
    chores::TakeFreePickup,
    chores::AnswerUpgradeDesk,
    chores::ShopForCharacter,
    ClaimWelcomeRewards,  //
    TryClosePanel,        // last: whatever no other handler wants is closed
};

// Seconds.
constexpr double kLookInterval = 0.5;
constexpr double kChoiceInterval = 0.3;
constexpr double kLongestWalk = 20;
constexpr double kSetbackTime = 8;

// Compares identity, not names: the collider last recorded for the player must belong to this very
// object. With nothing recorded the answer is false.
bool HasEntered(const Object& zone) {
    const Ref<Collider> touched = Registry().playerCollision->colliderTouched;
    return touched && &touched->Owner() == &zone;
}

}  // namespace

RestaurantPilot::RestaurantPilot(Finger& finger) : RestaurantPilot(finger, kChores) {}

void RestaurantPilot::Step() {
    if (followsHints && hints.TryPress()) return;
    // Not among the handlers, which also run on the way out.
    if (ClaimTasks(finger) || HandlePanels()) return;
    // A camera shot has the stick.
    if (!Registry().floatingJoystick->IsRunning()) return finger.Rest();
    // The hint has used this frame, so the errand is dropped, and a new one is chosen from
    // wherever the hint leaves the player.
    if (followsHints && hints.TryWalk()) {
        errand.reset();
        outOfWork = false;
        return;
    }
    // This has to come before the pursuit, which reads the errand's place without testing it.
    if (errand && (!errand->place || !errand->place->IsActive() || errand->isDone())) errand.reset();
    if (!errand && Time().UnscaledNow() >= nextChoice) Choose();
    errand ? Pursue() : finger.Rest();
}

void RestaurantPilot::Leave() {
    errand.reset();
    outOfWork = false;
    // With the finger down, neither panels nor the button are tried in this call; it rests first.
    if (finger.IsDown() || !(HandlePanels() || TryTap(finger, Registry().potatoSceneUI))) finger.Rest();
}

bool RestaurantPilot::HandlePanels() {
    // The thumb must not come down on the controls of a panel.
    const bool aboutToPress = errand && !arrived && !finger.IsDown();
    // The look is normally spaced out, but an errand whose walk is about to put the finger down
    // forces one at once.
    if (Time().UnscaledNow() < nextLook && !aboutToPress) return false;
    const bool handled = std::any_of(std::begin(kPanelHandlers), std::end(kPanelHandlers),
                                     [this](PanelHandler handle) { return handle(finger); });
    // The clock is read again because handlers can run frames. After a handled panel the next call
    // looks straight away, so a chain of panels is worked through without pauses; otherwise the
    // next look is half a second off.
    nextLook = Time().UnscaledNow() + (handled ? 0 : kLookInterval);
    return handled;
}

// Expects no current errand: if no offer wins, `errand` is left as it was, and the code below
// takes that as empty.
void RestaurantPilot::Choose() {
    std::erase_if(setbacks, [](const Setback& setback) { return setback.until < Time().UnscaledNow(); });
    board.Refresh();
    for (const Chore chore : duties) chore(board);

    float best = -kInfinity;
    for (const Errand& offer : board.Offers()) {
        const float score = Score(offer);
        // On equal scores the earlier offer stays.
        if (score <= best || IsShunned(offer)) continue;
        best = score;
        errand = offer;
    }
    if (errand && errand->grows) lastChosen[errand->place->Id()] = Time().UnscaledNow();
    // Offers that are all shunned leave no errand, yet do not count as being out of work.
    outOfWork = board.Offers().empty();
    if (!errand) nextChoice = Time().UnscaledNow() + kChoiceInterval;
    arrived = false;
    // On its way to a place to wait, it keeps looking for something better.
    timeLeft = errand && errand->urgency == urgency::kIdle ? kChoiceInterval : kLongestWalk;
}

// One unit of distance costs one point of urgency, and a growing errand gains a point for each
// second since it was last chosen. Urgency 50 at distance 12, chosen 30 s ago, gives 50 - 12 + 30
// = 68. A place seen for the first time is entered with the present time, so it starts with no
// bonus.
float RestaurantPilot::Score(const Errand& offer) {
    const float score = offer.urgency - FlatDistance(Registry().player->Position(), offer.place->Position());
    if (!offer.grows) return score;
    const double now = Time().UnscaledNow();
    return score + static_cast<float>(now - lastChosen.try_emplace(offer.place->Id(), now).first->second);
}

void RestaurantPilot::Pursue() {
    timeLeft -= finger.FrameTime();
    if (timeLeft < 0) {
        // Runs out for a walk and for a stay alike. A failure at 100 s shuns the place until 108
        // s, while an idle wait merely ends so that a new choice can be made.
        if (errand->urgency != urgency::kIdle)
            setbacks.push_back({errand->place, Time().UnscaledNow() + kSetbackTime});
        errand.reset();
        return finger.Frame();
    }
    if (arrived) return finger.Rest();
    // Some errands are served on touching the zone, so the walk ends there instead of going on to
    // its centre.
    if (errand->stopsAtEdge && HasEntered(*errand->place)) {
        arrived = true;
        finger.Rest();
    } else {
        arrived = walker.StepTowards(errand->place->Position());
    }
    // From here the same countdown measures the stay instead of the walk.
    if (arrived) timeLeft = errand->patience;
}

// Matches by place, so offers from other chores for the same place are skipped too. Expired
// setbacks need no test, as the choice removes them before scoring.
bool RestaurantPilot::IsShunned(const Errand& offer) const {
    return std::any_of(setbacks.begin(), setbacks.end(),
                       [&offer](const Setback& setback) { return setback.place == offer.place; });
}

}  // namespace spud
