/*
 * Keeps the level's money and pays rewards out unit by unit while the counter pulses. Changes are
 * written to MoneyBalance, whose event brings the balance back to Show, the one place here that
 * writes the counter. CreateMoney promises the whole reward first, then CountUp starts a credit
 * for each unit.
 */
#include "economy/money_manager.h"

#include "economy/balances.h"
#include "platform/core/format.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace spud {
namespace {

constexpr float kUnitInterval = 0.05f;  // seconds
constexpr float kPulseTime = 0.05f;     // seconds, each way
constexpr float kPulseGrowth = 1.2f;

}  // namespace

void MoneyManager::Created() {
    Singleton::Created();
    money = MoneyBalance::Get();
    for (int i = 0; i < moneyPoolCount; ++i)
        moneyList.emplace_back(Instantiate(moneyObject, Owner()))->SetActive(false);
    MoneyBalance::changed.Subscribe(*this, &MoneyManager::Show);
    // Adding 0 writes the loaded balance back, and it follows the subscription so that Show can
    // draw it.
    IncreaseMoneyAndWrite(0);
}

void MoneyManager::IncreaseMoneyAndWrite(float addingMoney) {
    money += addingMoney;
    // Charges leave the level's profit alone: +50 and then -20 changes the money by 30 but the
    // profit by 50.
    if (addingMoney > 0) moneyProfitPerLevel += addingMoney;
    SaveMoney();
}

void MoneyManager::SaveMoney() { MoneyBalance::Set(money); }

void MoneyManager::Show(float balance) {
    money = balance;
    // 999 keeps moneyFormat, and 1500 shows as "1.5k".
    moneyText->SetText(money >= 1000 ? FormatFixed(money / 1000.0, 1) + "k" : FormatNumber(money, moneyFormat));
}

void MoneyManager::CreateMoney(int count, bool saveMoneyImmediately) {
    const auto credit = [this, saveMoneyImmediately](int units) {
        if (saveMoneyImmediately) SaveMoney();
        IncreaseMoneyAndWrite(static_cast<float>(units) * moneyObjectValue);
    };
    Run(CountUp(PendingCredits::Of(*this).Promise(count, credit), count));
}

Sequence MoneyManager::CountUp(PendingCredits::Ticket ticket, int count) {
    // Stops early once the ticket is settled elsewhere, so no further pulses start.
    for (int i = 0; i < count && PendingCredits::Of(*this).IsOwed(ticket); ++i) {
        Run(CreditUnit(ticket));
        co_await Seconds(kUnitInterval);
    }
}

Sequence MoneyManager::CreditUnit(PendingCredits::Ticket ticket) {
    const auto deliver = [this, ticket] { PendingCredits::Of(*this).Deliver(ticket); };
    if (moneyList.empty()) {
        co_await Seconds(1);
        deliver();
        co_return;
    }
    Tween::Scale(*moneyTargetInUI, moneyTargetInUI->LocalScale().x * kPulseGrowth, kPulseTime)
        .SetEase(Ease::Linear);
    co_await Seconds(kPulseTime);
    // Shrinks to 1 and not to the earlier scale, since pulses can overlap. A killed tween delivers
    // its unit too.
    Tween::Scale(*moneyTargetInUI, 1, kPulseTime)
        .SetEase(Ease::Linear)
        .SetOwner(*this)
        .OnComplete(deliver)
        .OnKill(deliver);
}

}  // namespace spud
