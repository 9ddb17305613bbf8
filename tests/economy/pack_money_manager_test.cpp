/*
 * Checks how money is written as text, that two wallets work on one stored balance, and that money
 * sent through the air is credited in full. The fixture tests store a balance, open the
 * restaurant, change it through the wallet and then read the pill, the wallets and the balance.
 * Payments may arrive late, so the tests let game time run before they compare totals.
 */
#include "economy/pack_money_manager.h"

#include "economy/balances.h"
#include "economy/money_manager.h"
#include "platform/storage/store.h"
#include "platform/tween/tween.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

TEST(PackMoneyFormatTest, ShowsPowersOfAThousand) {
    // The suffix is chosen before rounding: 999.5 is under a thousand and rounds to $1000 with no
    // K, and 999999 becomes 1000.0K, not 1.0M. Past the largest suffix the result is a bare 0
    // without the prefix.
    const std::pair<float, const char*> cases[] = {{0, "$0"},     {999.5f, "$1000"}, {1000, "$1.0K"},
                                                   {-20, "$-20"}, {1e6f, "$1.0M"},   {999999, "$1000.0K"},
                                                   {1e12f, "0"}};
    for (const auto& [cash, text] : cases) EXPECT_EQ(PackMoneyManager::PrettyCurrency(cash, "$"), text);
}

class PackMoneyManagerTest : public RestaurantTest {
protected:
    static PackMoneyManager& Wallet() { return *PackMoneyManager::Instance(); }
};

TEST_F(PackMoneyManagerTest, BothWalletsShowAndChangeOneBalance) {
    Prefs().SetFloat("Money", 1000);
    Open();
    Wallet().IncreaseMoneyAndWrite(-300, false);
    MoneyManager::Instance()->IncreaseMoneyAndWrite(500);
    // 1000 - 300 + 500 = 1200, so neither wallet may work from a copy of its own.
    EXPECT_EQ(TextOf("MoneyPill"), "$1.2K");
    Wallet().IncreaseMoneyAndWrite(-1, false);
    EXPECT_EQ(MoneyManager::Instance()->money, 1199);
    EXPECT_EQ(MoneyBalance::Get(), 1199);
}

TEST_F(PackMoneyManagerTest, ADebtIsReadAndShownAsStored) {
    Prefs().SetFloat("Money", -20);
    Open();
    EXPECT_EQ(TextOf("MoneyPill"), "$-20");
    EXPECT_EQ(MoneyBalance::Get(), -20);
}

TEST_F(PackMoneyManagerTest, EveryPathPaysItsTotal) {
    struct Case {
        const char* name;
        int amount;
        float unit;
        bool isUI, isRandom;
        int moneyValue;
        float atOnce, total;
    };
    Open();
    // atOnce is what the wallet holds right after the call, total what it holds once the flights
    // have landed. With 1001 in units of 2 the odd 1 is paid at once and 1000 flies; of 1000
    // scattered, 987 is paid at once and 13 flies. A moneyValue of 10 makes 3 pieces worth 30.
    for (const Case& c : {Case{"screen", 1001, 2, true, false, 0, 1, 1001},
                          Case{"a million", 1000000, 1, true, false, 0, 0, 1000000},
                          Case{"scattered", 1000, 1, false, true, 0, 987, 1000},
                          Case{"a few scattered", 5, 1, false, true, 0, 0, 5},
                          Case{"less than a unit", 1, 2, false, false, 0, 1, 1},
                          Case{"of their own worth", 3, 1, false, false, 10, 0, 30}}) {
        MoneyBalance::Set(0);
        Wallet().moneyObjectValue = c.unit;
        Wallet().CreateMoney(c.amount, true, Vec3{0}, c.isUI, c.isRandom, c.moneyValue, false, true);
        EXPECT_EQ(Wallet().money, c.atOnce) << c.name;
        RunFor(0.3);
        // Holds for the million as well, so the number of flights must not grow with the amount.
        EXPECT_LT(Tween::Count(), 100) << c.name;
        RunFor(1);
        EXPECT_EQ(MoneyBalance::Get(), c.total) << c.name;
    }
}

TEST_F(PackMoneyManagerTest, FlightsAreCreditedWhenThePlayerLeaves) {
    Open();
    Wallet().CreateMoney(10, true, Vec3{0}, true, false, 0, false, false);
    RunFor(0.2);
    // Starts while the first 10 may still be flying, so leaving has to settle both launches: 10 +
    // 5 = 15.
    Wallet().CreateOneMoneyInUI(true, Vec3{0}, 5);
    Tap("PlayButton");
    ASSERT_TRUE(RunUntil([] { return !PackMoneyManager::Instance(); }, 5));
    RunFor(2);
    EXPECT_EQ(MoneyManager::Instance()->money, 15);
}

}  // namespace
}  // namespace spud
