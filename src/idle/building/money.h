#pragma once

#include <string>
#include <vector>

#include "economy/pending_credits.h"
#include "platform/core/math.h"

namespace spud {

class Moneys;
class OnboardingPoint;

/// One bill, tagged "Money" and with a collider. Unless it was dropped it is a child of its pile.
class Money : public Component {
public:
    // The box, in metres from the player, into which it flies up before it homes in.
    Vec3 offsetMin{-1, 3, -1};
    Vec3 offsetMax{1, 3.5f, 1};
    bool isDroppedMoney = false;  ///< it belongs to no pile, and goes back to the wallet

    /// Collects it.
    void Jump();

private:
    void Created() override;
    Sequence FlyToPlayer(PendingCredits::Ticket ticket);
    void Rise();
    void HomeIn();

    Ref<Collider> col;
    Ref<Moneys> moneys;
    Vec3 fullScale{1};
};

/// A pile: a fixed set of bills, each shown in its slot while it lies there. A full pile takes no more.
class Moneys : public Component {
public:
    /// No more than this come back after a restart.
    static constexpr int kMostRestored = 17;

    std::vector<Ref<Money>> moneysInScene;  ///< in the order of their slots, hidden
    int startingMoneyCount = 0;             ///< this many lie there whenever the scene opens
    std::string savekey;                    ///< without one the pile restores nothing
    int openMoneycount = 0;
    Ref<OnboardingPoint> getMoneyOnboarding;  ///< optional; while it is set, the pile restores nothing

    /// A payer throws bills on the pile, `speed` times as fast as usual.
    void SetMoney(int moneyCount, Ref<Object> aiSpendMoney, int speed);
    void DecreaseOpenMoneyCount();
    void SaveCurrentMoneyCount();
    /// One of its bills has been credited.
    void SetOnboarding();

private:
    struct Slot {
        Vec3 position;
        Quat rotation;
    };

    void Created() override;
    void Started() override;
    std::string Key() const;
    Sequence TakePayment(int moneyCount, Ref<Object> payer, int speed);
    /// False when the pile is full.
    bool ThrowBill(Vec3 from);

    std::vector<Slot> slots;  ///< in the pile's own space, which a pop-in may be scaling
    Vec3 startingMoneyLocalScale{1};
};

}  // namespace spud
