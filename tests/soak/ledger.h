#pragma once

#include <string>

#include "platform/storage/store.h"

namespace spud {

/// By how much the stored money rose from one save to the next.
float MoneyGained(const Store::Entries& before, const Store::Entries& after);

/// What is wrong with the step from one frame's save to the next: a charge that took a balance below 0, or a
/// charge with nothing to show for it. Empty when all is well.
std::string LedgerFault(const Store::Entries& before, const Store::Entries& after);

}  // namespace spud
