#pragma once

#include <string_view>

#include "platform/scene/world.h"

namespace spud {

inline constexpr std::string_view kSettingsButtonTag = "SettingsButton";
inline constexpr std::string_view kTapToStartTag = "FullScreenButton";

/// The component of the active object with its tag; absent when there is none.
template <class Holder>
Ref<Holder> FindHolder() {
    const Ref<Object> object = FindByTag(Holder::kTag);
    return object ? object->Get<Holder>() : nullptr;
}

/// Lets every scene find the restaurant's button, which the services scene made.
class IdleCanvasComponents : public Component {
public:
    static constexpr std::string_view kTag = "IdleButton";

    Ref<Object> idleButton;
    Ref<Object> idleButtonWaiting;  ///< shown in its place until the restaurant opens

    static Ref<IdleCanvasComponents> Find() { return FindHolder<IdleCanvasComponents>(); }
};

/// The same for the item shop's button.
class ShopCanvasComponents : public Component {
public:
    static constexpr std::string_view kTag = "ItemShopButton";

    Ref<Object> shopButton;

    static Ref<ShopCanvasComponents> Find() { return FindHolder<ShopCanvasComponents>(); }
};

}  // namespace spud
