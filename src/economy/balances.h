#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace spud {

/// A stored balance as it stands, below 0 too; 0 when it is missing.
float StoredBalance(std::string_view key);

/// `prefix`, the amount in powers of a thousand and "", "K", "M" or "G"; from 1000 on with `decimals`
/// decimals. Just "0" for an amount outside those four groups.
std::string CompactAmount(float cash, std::string_view prefix, int decimals);

/// The one money balance, which the wallets of the runner and of the restaurant both show and change.
class MoneyBalance {
public:
    static constexpr std::string_view kKey = "Money";
    /// Raised with the new balance, so that no wallet goes on with a stale figure.
    static inline Event<float> changed;

    static float Get() { return StoredBalance(kKey); }
    static void Set(float money);
};

}  // namespace spud
