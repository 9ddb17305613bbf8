#pragma once

#include <string>

#include "idle/building/money.h"

namespace spud {

/// Adds an empty pile that lies on y = 0 of `position`, 1.8 across and 1.2 deep unless it is `small`: that
/// one, for tips, is a single column 0.5 across. The player collects from about a metre away.
Moneys& AddMoneyPile(Object& parent, std::string name, Vec3 position, std::string savekey, bool small = false);
/// A wider pile of this many bills, which no payer adds to.
Moneys& AddMoneyHeap(Object& parent, std::string name, Vec3 position, int bills);

/// Templates: a bill that the wallet drops, and the burst of a payment.
void BuildDroppedBill(Object& root);
void BuildMoneyBurst(Object& root);

}  // namespace spud
