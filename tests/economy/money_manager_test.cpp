/*
 * Checks the runner's wallet in the booted game: how a balance is shortened, how a debt is read,
 * and how a payment arrives over time. Each test acts on the wallet or the stored values and
 * compares the label, the stored money or the level's profit.
 */
#include "economy/money_manager.h"

#include "platform/storage/store.h"
#include "support/finish_test.h"

namespace spud {
namespace {

using RunnerWallet = FinishTest;

TEST_F(RunnerWallet, ShortensThousands) {
    Boot();
    MoneyManager& wallet = *MoneyManager::Instance();
    // 999.5 is still below a thousand, so it is rounded to "1000" without a letter. There is no
    // larger unit than k, so a million reads "1000.0k".
    const std::pair<float, const char*> cases[] = {{0, "0"},       {999, "999"},     {999.5f, "1000"},
                                                   {1000, "1.0k"}, {12500, "12.5k"}, {1e6f, "1000.0k"}};
    for (const auto& [balance, text] : cases) {
        // Adds only the difference, so each case lands on its balance whatever the case before
        // left.
        wallet.IncreaseMoneyAndWrite(balance - wallet.money);
        EXPECT_EQ(TextOf("MoneyPill"), text);
        EXPECT_EQ(StoredMoney(), balance);
    }
}

TEST_F(RunnerWallet, ADebtIsReadAndShownAsStored) {
    Prefs().SetFloat("Money", -50);
    Prefs().SetFloat("Gem", -5);
    Boot();
    EXPECT_EQ(TextOf("MoneyPill"), "-50");
    EXPECT_EQ(TextOf("GemCounter"), "-5");
    EXPECT_EQ(StoredMoney(), -50);
    EXPECT_EQ(Prefs().GetFloat("Gem"), -5);
}

TEST_F(RunnerWallet, CreditsTwentyUnitsASecondAtAnyFrameRateAndCountsOnlyEarnings) {
    Boot();
    for (const double rate : {30, 60, 120}) {
        SCOPED_TRACE(rate);
        framesPerSecond = rate;
        // Entering the level again must start its profit at zero for each frame rate, and the
        // wallet is fetched after that.
        Enter(3);
        MoneyManager& wallet = *MoneyManager::Instance();
        // An empty payment must not disturb the one that follows.
        wallet.CreateMoney(0, true);
        wallet.CreateMoney(40, true);
        EXPECT_EQ(wallet.moneyProfitPerLevel, 0);
        RunFor(1);
        // At 20 units a second the 40 units take two seconds, so 18 to 20 must have arrived after
        // the first.
        EXPECT_NEAR(wallet.moneyProfitPerLevel, 19, 1);
        RunFor(1.3);
        // Spending the 40 empties the wallet for the next rate but must leave the profit at 40.
        wallet.IncreaseMoneyAndWrite(-40);
        EXPECT_EQ(wallet.moneyProfitPerLevel, 40);
        EXPECT_EQ(StoredMoney(), 0);
        EXPECT_THAT(wallet.moneyTargetInUI->LocalScale(), IsNear(Vec3{1}));
    }
}

}  // namespace
}  // namespace spud
