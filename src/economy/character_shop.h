#pragma once

// The restaurant's character shop. A character has one index: among the cards, among the models on the
// platform, and among the player's own.

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace spud {

class Animator;
class Button;
class Image;
class ShopBuyButton;
class ShopSelectButton;
class Text;

/// A character's card.
class BuyableCharacter : public Component {
public:
    Sprite characterImage;
    Sprite lockedImage;
    std::string characterName;
    int characterLevel = 0;  ///< above 0 it is locked and shows that level; below 0 it is owned from the start
    float characterPrice = 0;
    Ref<Object> characterObjectInPlatform;
    Ref<Object> characterInScene;  ///< the player's model
    Ref<Image> image;
    Ref<Text> name;
    Ref<Button> button;

    /// Its stored key is anything but 0.
    bool IsOwned() const;
    void OpenCharacter();
    void OnBought();

private:
    void Created() override;
    void Enabled() override { Initialize(); }
    void Initialize();
    std::string SaveKey() const;
};

/// Shows a character on the platform, and under it the buy panel or the select panel.
class ShopManager : public Component {
public:
    Ref<Object> platformCharacters;
    Ref<Object> buyButton;     ///< the buy panel
    Ref<Object> selectButton;  ///< the select panel
    Ref<ShopBuyButton> buyButtonScript;
    Ref<ShopSelectButton> selectButtonScript;

    void CharacterButtonClicked(Button& button);
    void OpenCharacterInPlatform(Object& character, bool bought, float price, std::string saveKey,
                                 Object& characterInScene, int characterIndex,
                                 BuyableCharacter& buyableCharacter);
    void OpenSelectButton();

private:
    void Created() override;

    Ref<Object> characterInScene;
    int characterIndex = 0;
    Ref<Button> lastCharacterButtonClicked;
};

/// Sells the character on show, for money or for one video.
class ShopBuyButton : public Component {
public:
    Ref<Text> priceText;
    Ref<Button> priceButton;
    Ref<Button> adButton;  ///< has a child "LoadingCircle"
    Ref<Image> moneyImage;
    Ref<ShopSelectButton> selectButton;

    void Initialize(float price, std::string saveKey, BuyableCharacter& card);

private:
    void Created() override;
    /// The wallet has changed since the shop was last open.
    void Enabled() override { ShowOffers(); }
    void ShowOffers();
    bool IsAffordable() const;
    void BuyCharacter();
    void BuyCharacterWithAd();
    void CharacterBought();

    std::string characterSaveKey;
    float characterPrice = 0;
    Ref<BuyableCharacter> buyableCharacter;
};

/// Makes the character on show the player.
class ShopSelectButton : public Component {
public:
    Ref<Button> button;
    Ref<Text> buttonText;

    void Initialize(Object& inScene, int index, Object& inPlatform);
    void OpenCharacterInScene();

private:
    void Created() override;
    void ShowSelected(bool selected);

    Ref<Object> characterInScene;
    Ref<Object> characterInPlatform;
    int characterIndex = 0;
};

/// On a model on the platform: picks its animations.
class ShopPlatformCharacter : public Component {
public:
    int successAnimationCount = 1;
    int idleAnimationCount = 2;
    bool openWithAStartingAnim = false;
    int startingAnimCount = 0;  ///< despite its name, which one

    void CharacterSelected();

private:
    void Created() override;
    void Enabled() override;
    void PickIdle();

    Ref<Animator> animator;
};

}  // namespace spud
