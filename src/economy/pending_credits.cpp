/*
 * Keeps a ledger of units that were promised but not yet credited. Promise files a debt under a
 * new ticket, Deliver credits one unit of it, Withdraw removes units without crediting them, and
 * SettleAll pays the rest. Units leave the ledger before their credit is called, so none is paid
 * twice.
 */
#include "economy/pending_credits.h"

#include <algorithm>

#include "platform/scene/scene_manager.h"

namespace spud {

PendingCredits& PendingCredits::Of(Component& wallet) {
    const Ref<PendingCredits> existing = wallet.Owner().Get<PendingCredits>();
    return existing ? *existing : wallet.Owner().Add<PendingCredits>();
}

void PendingCredits::Created() { Scenes().leaving.Subscribe(*this, &PendingCredits::SettleAll); }

PendingCredits::Ticket PendingCredits::Promise(int units, Credit credit) {
    const auto ticket = static_cast<Ticket>(++lastTicket);
    // A count of 0 or less still gets a ticket, but nothing is owed on it.
    if (units > 0) debts.push_back({ticket, units, std::move(credit)});
    // On a wallet that is switched off nothing can travel.
    if (!IsRunning()) SettleAll();
    return ticket;
}

std::vector<PendingCredits::Debt>::iterator PendingCredits::Find(Ticket ticket) {
    return std::find_if(debts.begin(), debts.end(),
                        [ticket](const Debt& debt) { return debt.ticket == ticket; });
}

void PendingCredits::Deliver(Ticket ticket) {
    const auto debt = Find(ticket);
    if (debt == debts.end()) return;
    // Copied because Withdraw erases the debt along with its last unit.
    const Credit credit = debt->credit;
    credit(Withdraw(ticket, 1));
}

int PendingCredits::Withdraw(Ticket ticket, int units) {
    const auto debt = Find(ticket);
    if (debt == debts.end()) return 0;
    const int taken = std::min(units, debt->units);
    debt->units -= taken;
    if (debt->units == 0) debts.erase(debt);
    return taken;
}

bool PendingCredits::IsOwed(Ticket ticket) const {
    return std::any_of(debts.begin(), debts.end(),
                       [ticket](const Debt& debt) { return debt.ticket == ticket; });
}

void PendingCredits::SettleAll() {
    // The list is emptied first, so a credit that changes the ledger cannot disturb this loop.
    for (const Debt& debt : std::exchange(debts, {})) Guard([&] { debt.credit(debt.units); });
}

}  // namespace spud
