#include "soak/ledger.h"

#include <fmt/format.h>

namespace spud {
namespace {

constexpr std::string_view kMoney = "Money";
constexpr std::string_view kGems = "Gem";
/// Above this a float no longer counts single coins.
constexpr float kLargestExactBalance = 1e7f;

template <class T>
T Stored(const Store::Entries& save, std::string_view key) {
    const auto found = save.find(key);
    const T* value = found == save.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : 0;
}

/// What a purchase leaves in the save, whatever its key.
struct Receipts {
    bool countRose = false;  ///< a level, or a flag for "owned"
    float paidIn = 0;        ///< into pads

    Receipts(const Store::Entries& before, const Store::Entries& after) {
        for (const auto& entry : after) {
            const std::string& key = entry.first;
            if (key == kMoney || key == kGems) continue;
            const int had = Stored<int>(before, key);
            const int has = Stored<int>(after, key);
            // A purchase over a damaged flag for "owned" brings it down to 1.
            countRose |= has > had || (has == 1 && had > 1);
            paidIn += std::max(0.0f, Stored<float>(after, key) - Stored<float>(before, key));
        }
    }

    bool Cover(std::string_view balance, float charge) const {
        constexpr float kRounding = 0.5f;
        return countRose || (paidIn > 0 && (balance == kGems || paidIn >= charge - kRounding));
    }
};

}  // namespace

float MoneyGained(const Store::Entries& before, const Store::Entries& after) {
    return Stored<float>(after, kMoney) - Stored<float>(before, kMoney);
}

std::string LedgerFault(const Store::Entries& before, const Store::Entries& after) {
    for (const std::string_view balance : {kMoney, kGems}) {
        const float had = Stored<float>(before, balance);
        const float has = Stored<float>(after, balance);
        if (has >= had) continue;
        if (has < 0) return fmt::format("a charge took {} from {} to {}, below 0", balance, had, has);
        if (had <= kLargestExactBalance && !Receipts(before, after).Cover(balance, had - has))
            return fmt::format("{} went from {} to {}, and no purchase was stored with it", balance, had, has);
    }
    return {};
}

}  // namespace spud
