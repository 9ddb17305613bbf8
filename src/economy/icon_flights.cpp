/*
 * Turns a payment into icons that fly to a counter, while a ledger holds the units still owed.
 * LaunchFlights enters the whole count in the ledger before anything moves, then starts a delayed
 * sequence. Each icon delivers one unit when its flight ends, and units left without an icon are
 * withdrawn and credited together.
 */
#include "economy/icon_flights.h"

#include "platform/core/game_clock.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace spud {
namespace {

using Icons = std::vector<Ref<Object>>;

// Needs a pool that is not empty, which the loop in FlyAll checks before each call.
void FlyOne(PendingCredits& ledger, PendingCredits::Ticket ticket, Icons& icons, const Flights& flights) {
    Object& icon = *icons.front();
    icons.erase(icons.begin());
    icon.SetPosition(flights.from + RandomOffset(flights.path.scatter));
    icon.SetActive(true);

    const auto land = [&ledger, ticket, &icons, &icon] {
        icon.SetActive(false);
        icons.emplace_back(icon);
        ledger.Deliver(ticket);
    };
    Tween::Move(icon, flights.target->Position(), static_cast<float>(flights.path.physicsSteps) * kPhysicsStep)
        .SetEase(flights.path.ease)
        .SetOwner(ledger)
        .OnComplete(land)
        .OnKill(land);
}

// The ledger and the pool sit on the object that runs this, so both outlive it.
Sequence FlyAll(PendingCredits* ledger, PendingCredits::Ticket ticket, Icons* icons, Flights flights) {
    co_await Seconds(flights.path.delay);
    // The ticket may have been settled during the delay, and then no icon should fly for it.
    if (!ledger->IsOwed(ticket)) co_return;
    int waiting = flights.count;
    // The loop does not wait, so the icons set off together. With a count of 10 and 6 free icons,
    // 6 fly and 4 are withdrawn below.
    for (; waiting > 0 && !icons->empty(); --waiting) FlyOne(*ledger, ticket, *icons, flights);
    if (waiting > 0) flights.withoutIcon(ledger->Withdraw(ticket, waiting));
}

}  // namespace

void LaunchFlights(Component& wallet, Icons& icons, Flights flights) {
    if (flights.count < 1) return;
    PendingCredits& ledger = PendingCredits::Of(wallet);
    const PendingCredits::Ticket ticket = ledger.Promise(flights.count, flights.arrived);
    wallet.Run(FlyAll(&ledger, ticket, &icons, std::move(flights)));
}

Vec3 RandomOffset(int scatter) {
    Vec3 offset{0};
    for (int axis = 0; axis < 3; ++axis) offset[axis] = static_cast<float>(Rng().Int(-scatter, scatter));
    return offset;
}

Vec3 ScreenPointOf(Vec3 worldPosition) { return Camera::Main()->WorldToScreen(worldPosition); }

}  // namespace spud
