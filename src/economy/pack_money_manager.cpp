/*
 * Credits and charges a wallet, and turns earnings into flying icons or bills dropped on the
 * floor. Balance changes go through IncreaseMoneyAndWrite, which stores the new sum at once; Show,
 * subscribed to the balance's change event, copies it into `money` and rewrites the counter. The
 * launch methods pass callbacks to LaunchFlights that do the crediting, so they add nothing to the
 * balance themselves.
 */
#include "economy/pack_money_manager.h"

#include <cmath>

#include "economy/balances.h"
#include "idle/building/money.h"
#include "meta/missions.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "shell/sound_manager_general.h"
#include "shell/vibrations.h"

namespace spud {

void PackMoneyManager::Created() {
    Singleton::Created();
    MoneyBalance::changed.Subscribe(*this, &PackMoneyManager::Show);
    // The subscription has to come first, so that the change raised by this write reaches Show and
    // fills `money` and the counter from the store.
    MoneyBalance::Set(MoneyBalance::Get());
}

std::string PackMoneyManager::PrettyCurrency(float cash, std::string_view prefix) {
    return CompactAmount(cash, prefix, 1);
}

void PackMoneyManager::Show(float balance) {
    money = balance;
    moneyText->SetText(PrettyCurrency(money, "$"));
}

void PackMoneyManager::IncreaseMoneyAndWrite(float addingMoney, bool isDailyTaskMoney) {
    money += addingMoney;
    // The strict test also keeps a credit of 0, such as the remainder of an even division in
    // CreateMoney, from being reported.
    if (addingMoney > 0 && !isDailyTaskMoney) ReportTask(Missions::EarnMoney, addingMoney);
    SaveMoney();
}

void PackMoneyManager::SaveMoney() { MoneyBalance::Set(money); }

// Every credit is stored as it arrives, so saving first would add nothing.
void PackMoneyManager::CreateMoney(int amount, bool /*saveMoneyImmediately*/, Vec3 position, bool isUI,
                                   bool isRandom, int moneyValue, bool isDailyTaskMoney, bool isHaveSound) {
    // Whole units fly and the remainder is credited at once. An amount of 17 with units worth 5
    // gives 3 flights and 2 credited here.
    const int units = static_cast<int>(amount / double{moneyObjectValue});
    const auto remainder = static_cast<int>(std::fmod(amount, double{moneyObjectValue}));
    IncreaseMoneyAndWrite(static_cast<float>(remainder), isDailyTaskMoney);
    if (isHaveSound) PlayLibraryEffect(&Sounds::getMoney);

    if (isUI) return LaunchSlow(units, position, kScreenFlight, isDailyTaskMoney);
    if (!isRandom) return LaunchFast(units, ScreenPointOf(position), 0.1f, moneyValue);
    LaunchSlow(std::min(units, kMaxScatteredFlights), ScreenPointOf(position), kScatteredFlight, false);
    // Units beyond the cap get no icon and are credited at once. At exactly the cap that surplus
    // is 0, so the balance stays the same but the vibration still plays.
    if (units >= kMaxScatteredFlights) {
        IncreaseMoneyAndWrite(static_cast<float>(units - kMaxScatteredFlights) * moneyObjectValue, false);
        Vibrations::Medium(false);
    }
}

void PackMoneyManager::CreateOneMoneyInUI(bool /*saveMoneyImmediately*/, Vec3 position, int moneyValue) {
    LaunchFast(1, position, 0.25f, moneyValue);
}

void PackMoneyManager::LaunchSlow(int count, Vec3 screenPoint, FlightPath path, bool isDailyTaskMoney) {
    // The worth is copied at launch, so a later change of moneyObjectValue does not touch these
    // flights.
    const auto credit = [this, value = moneyObjectValue, isDailyTaskMoney](int units) {
        IncreaseMoneyAndWrite(static_cast<float>(units) * value, isDailyTaskMoney);
    };
    LaunchFlights(*this, moneyList, {count, screenPoint, path, moneyTargetInUI, credit, credit});
}

void PackMoneyManager::LaunchFast(int count, Vec3 screenPoint, float delay, int moneyValue) {
    const float value = moneyValue != 0 ? static_cast<float>(moneyValue) : moneyObjectValue;
    const auto credit = [this, value](int units) {
        IncreaseMoneyAndWrite(static_cast<float>(units) * value, false);
        Vibrations::Light(false);
    };
    const auto withoutIcon = [this](int units) {
        IncreaseMoneyAndWrite(static_cast<float>(units) * moneyObjectValue, false);
    };
    const FlightPath path{0, delay, 25, Ease::OutQuad};
    LaunchFlights(*this, moneyList, {count, screenPoint, path, moneyTargetInUI, credit, withoutIcon});
}

PendingCredits::Ticket PackMoneyManager::PromiseBill() {
    // The debt holds a single unit, so the count handed to the callback can only be 1 and is
    // ignored.
    return PendingCredits::Of(*this).Promise(1,
                                             [this](int) { IncreaseMoneyAndWrite(moneyObjectValue, false); });
}

void PackMoneyManager::DropMoney(float moneyAmount, float time, Ref<Object> tra) {
    Run(DropBills(moneyAmount, time, tra));
}

Sequence PackMoneyManager::DropBills(float moneyAmount, float time, Ref<Object> tra) {
    Vec3 from = tra->Position();
    // An amount of 2.5 over 5 seconds drops three bills, for i = 0, 1 and 2, at 0, 2 and 4
    // seconds. An amount of 0 or less drops none and never reaches the division.
    for (int i = 0; static_cast<float>(i) < moneyAmount; ++i) {
        // A payer who has gone meanwhile still pays in full.
        if (tra) from = tra->Position();
        Object& bill = PlaceBill(from + 4.0f * kUp, Euler(0, static_cast<float>(Rng().Int(0, 360)), 0));
        const Vec3 ground{from.x + Rng().Float(-1, 1), 0.1f, from.z + Rng().Float(-1, 1)};
        Tween::Jump(bill, ground, 5, 1, 0.5f);
        co_await Seconds(time / moneyAmount);
    }
}

Object& PackMoneyManager::PlaceBill(Vec3 position, Quat rotation) {
    if (moneyObjectPoolList.empty()) return Instantiate(moneyObject, position, rotation);
    // A pooled bill leaves the list before it is used, so it cannot be handed out twice, and is
    // switched on only once it stands in its new place.
    Object& bill = *moneyObjectPoolList.front();
    moneyObjectPoolList.erase(moneyObjectPoolList.begin());
    bill.SetPosition(position);
    bill.SetRotation(rotation);
    bill.SetActive(true);
    return bill;
}

void PackMoneyManager::GetDroppedMoney(Object& droppedMoney) { droppedMoney.Get<Money>()->Jump(); }

}  // namespace spud
