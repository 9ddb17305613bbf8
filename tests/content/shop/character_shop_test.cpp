/*
 * Plays the restaurant's character shop: paying with money, selecting an owned character and
 * unlocking one by video. A tap on a card's preview picks the character, and the shared buy and
 * select buttons then act on that pick. The outcome is read outside the shop as well, from the
 * character worn, the money balance and the room in the player's hands.
 */
#include "economy/character_shop.h"

#include "economy/balances.h"
#include "idle/player/character_animation.h"
#include "idle/player/joystick_control.h"
#include "platform/animation/animator.h"
#include "platform/services/rewarded_videos.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class CharacterShopTest : public RestaurantTest {
protected:
    // Opens the panel only when it is closed, so a test can browse several characters in a row. It
    // only picks the card; buying or selecting is left to the caller.
    void Browse(const std::string& character) {
        if (!Get("CharacterPanel").IsActive()) Tap("CharacterShopButton");
        Frames(2);
        Tap(character + "Card/Preview");
        Frames(2);
    }
    void CloseShop() { Tap("CloseShop/CloseButton"); }
    static float PriceOf(const std::string& character) {
        return Get(character + "Card").Get<BuyableCharacter>()->characterPrice;
    }
    static const std::string& Worn() { return Registry().idleCharacterAnimation->character->name; }
    static bool IsOn(std::string_view button) { return Get(button).Get<Button>()->interactable; }
};

TEST_F(CharacterShopTest, ABoughtCharacterIsWornAtOnceWithItsBonusUntilAnotherIsSelected) {
    Open();
    // Measured while the first character is worn, as the base for Tex's bonus: room + 3 with Tex,
    // and plain room again once Chef is selected.
    const int room = Hands().MaxHandStackCount();
    // The 200 on top of the price must be exactly what remains, so a second charge or a wrong
    // amount would show.
    MoneyBalance::Set(PriceOf("Tex") + 200);
    Browse("Tex");
    EXPECT_EQ(TextOf("RocketCard/Label"), "LVL 50");
    EXPECT_FALSE(IsOn("RocketCard/Preview"));
    Tap("BuyPanel/PriceButton");
    Frames(2);
    EXPECT_EQ(MoneyBalance::Get(), 200);
    EXPECT_EQ(TextOf("TexCard/Label"), "Tex");
    EXPECT_EQ(TextOf("SelectButton/Face/Text"), "SELECTED");
    EXPECT_THAT(Get("TexModel/Person").Get<Animator>()->CurrentState(), testing::AnyOf("Cheer", "Twirl"));
    EXPECT_EQ(Worn(), "Tex");

    // The purchase and its bonus must survive a restart before another character is chosen.
    OpenAgain();
    EXPECT_EQ(Worn(), "Tex");
    EXPECT_EQ(Hands().MaxHandStackCount(), room + 3);
    Browse("Chef");
    Tap("SelectButton");
    CloseShop();
    EXPECT_EQ(Hands().MaxHandStackCount(), room);
    EXPECT_FALSE(Get("Characters/Tex").IsActive());
    EXPECT_TRUE(Get("PlayButton").IsActive());
    WalkTo(Vec3{0});
}

TEST_F(CharacterShopTest, ThePriceIsTestedAtThePressAndAgainWhenTheShopReopens) {
    Open();
    const float price = PriceOf("Poppy");
    MoneyBalance::Set(price);
    Browse("Poppy");
    // The panel was drawn while the balance just covered the price. Taking one unit away
    // afterwards leaves the press itself to notice: nothing is charged, Chef stays on and the
    // button goes dead.
    MoneyBalance::Set(price - 1);
    Tap("BuyPanel/PriceButton");
    EXPECT_EQ(MoneyBalance::Get(), price - 1);
    EXPECT_EQ(Worn(), "Chef");
    EXPECT_FALSE(IsOn("BuyPanel/PriceButton"));

    CloseShop();
    // A balance equal to the price is enough, but the button is only expected to recover once the
    // shop has been opened again.
    MoneyBalance::Set(price);
    Tap("CharacterShopButton");
    EXPECT_TRUE(IsOn("BuyPanel/PriceButton"));
}

TEST_F(CharacterShopTest, OnlyAVideoWatchedToItsEndUnlocks) {
    Open();
    Browse("Shadow");
    // The skipped video must come first: after the rewarded one Shadow is worn, and a skip could
    // no longer be told from a reward.
    for (const auto& [mode, worn] : {std::pair{VideoMode::Skip, "Chef"}, {VideoMode::Reward, "Shadow"}}) {
        Videos().SetMode(mode);
        RunFor(3);
        Tap("BuyPanel/AdButton");
        RunFor(6);
        EXPECT_EQ(Worn(), worn);
    }
}

}  // namespace
}  // namespace spud
