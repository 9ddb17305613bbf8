#include "economy/balances.h"

#include <array>
#include <cmath>

#include "platform/core/format.h"
#include "platform/storage/store.h"

namespace spud {

// The store never holds a number that is not finite, so whatever it has is a balance, a debt included.
float StoredBalance(std::string_view key) { return Prefs().GetFloat(key, 0); }

std::string CompactAmount(float cash, std::string_view prefix, int decimals) {
    constexpr std::array<std::string_view, 4> suffixes{"", "K", "M", "G"};
    // The float nearest to 10^12 lies just below it, so the logarithm alone would still call it "G".
    if (!(cash < 1e12f)) return "0";
    const int group = cash > 0 ? static_cast<int>(std::log10(double{cash}) / 3) : 0;
    if (group < 0) return "0";
    const std::string digits = FormatFixed(cash / std::pow(1000.0, group), cash < 1000 ? 0 : decimals);
    return std::string(prefix).append(digits).append(suffixes[group]);
}

void MoneyBalance::Set(float money) {
    Prefs().SetFloat(kKey, money);
    changed.Raise(money);
}

}  // namespace spud
