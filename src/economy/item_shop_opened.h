#pragma once

#include "platform/scene/component.h"

namespace spud {

class ItemShopMenuManager;
class Text;

/// Prepares the shop's panel whenever it is shown. Its parent holds the ItemShopManager.
class ItemShopOpened : public Component {
public:
    Ref<ItemShopMenuManager> menuManager;

private:
    void Enabled() override;
};

/// Makes the button on its first child bring the level screen's shop button back.
class ShopButtonOpener : public Component {
public:
    void OpenButton();

private:
    void Created() override;
};

/// Repeats the level's money counter, which the shop's panel covers.
class MoneyMirror : public Component {
public:
    Ref<Text> text;

private:
    void Update() override;
};

}  // namespace spud
