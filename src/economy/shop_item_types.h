#pragma once

#include <string>

#include "platform/scene/component.h"

namespace spud {

/// The sections of the item shop. `Pos` is the till at the finish.
class ShopItemTypes : public Component {
public:
    enum class Types { Potato, Peeler, Pos, Fryer, Cutter };

    Types type = Types::Potato;

    /// Part of the shop's stored keys.
    static std::string NameOf(Types type) {
        constexpr const char* kNames[] = {"Potato", "Peeler", "Pos", "Fryer", "Cutter"};
        return kNames[static_cast<int>(type)];
    }
};

}  // namespace spud
