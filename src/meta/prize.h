#pragma once

namespace spud {

enum class PrizeTypes { Money, Diamond };

/// What a sector of the gift wheel pays.
struct Prize {
    PrizeTypes type = PrizeTypes::Money;
    int value = 0;

    bool operator==(const Prize&) const = default;
};

}  // namespace spud
