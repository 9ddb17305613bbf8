#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace spud {

/// What a wallet owes for things that are still on their way to its counter. Whatever has not arrived is
/// credited at once when the scene is left, the wallet is switched off or the game quits.
class PendingCredits : public Component {
public:
    enum class Ticket : uint32_t {};
    using Credit = std::function<void(int units)>;

    /// The ledger on a wallet's object; the first call adds it.
    static PendingCredits& Of(Component& wallet);

    Ticket Promise(int units, Credit credit);
    /// Credits one unit that has arrived, unless it was credited early.
    void Deliver(Ticket ticket);
    /// Takes up to this many units off the ticket without crediting them, and says how many there were.
    int Withdraw(Ticket ticket, int units);
    bool IsOwed(Ticket ticket) const;
    void SettleAll();

private:
    struct Debt {
        Ticket ticket;
        int units;
        Credit credit;
    };

    void Created() override;
    void Disabled() override { SettleAll(); }
    void Quitting() override { SettleAll(); }
    std::vector<Debt>::iterator Find(Ticket ticket);

    std::vector<Debt> debts;
    uint32_t lastTicket = 0;
};

}  // namespace spud
