#pragma once

#include <array>
#include <string>
#include <vector>

namespace spud {

struct CharacterOffer {
    std::string name;
    int price = 0;
    int level = 0;  ///< as BuyableCharacter::characterLevel
    int speed = 0;
    int capacity = 0;
};

/// assets/restaurant/lounge.toml, which gives the units.
struct LoungeData {
    struct RisingPrice {
        int first = 0;
        int step = 0;
    };

    int speedPad = 0;
    int playCorner = 0;
    std::array<RisingPrice, 3> desk;         ///< speed, income, capacity
    std::vector<CharacterOffer> characters;  ///< in the order of PlayerLooks

    static LoungeData Load();
};

}  // namespace spud
