#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/icon_flights.h"
#include "platform/scene/world.h"
#include "shell/singleton.h"

namespace spud {

class Text;

/// The restaurant's money wallet. It shares its balance with the runner's.
class PackMoneyManager : public Singleton<PackMoneyManager> {
public:
    Template moneyObject;                          ///< a bill to drop: a Money with isDroppedMoney
    std::vector<Ref<Object>> moneyObjectPoolList;  ///< dropped bills that have been collected
    std::vector<Ref<Object>> moneyList;            ///< the free flight icons
    Ref<Object> moneyTargetInUI;                   ///< the counter's icon
    Ref<Text> moneyText;
    float money = 0;
    float moneyObjectValue = 1;  ///< what one flight or one bill is worth; above 0
    std::string moneyFormat = "F0";

    static std::string PrettyCurrency(float cash, std::string_view prefix);

    /// A charge is negative; the caller tests the balance first. `isDailyTaskMoney` marks the task board's
    /// own payouts, which do not count as earned.
    void IncreaseMoneyAndWrite(float addingMoney, bool isDailyTaskMoney);
    /// Pays `amount` as flights from `position`, a screen point when `isUI` and else a place in the world.
    /// From the world they are scattered when `isRandom`; if not, a `moneyValue` other than 0 replaces the
    /// worth of each.
    void CreateMoney(int amount, bool saveMoneyImmediately, Vec3 position, bool isUI, bool isRandom,
                     int moneyValue, bool isDailyTaskMoney, bool isHaveSound);
    void CreateOneMoneyInUI(bool saveMoneyImmediately, Vec3 position, int moneyValue);
    /// Owes one bill, at its worth when it is delivered through this wallet's PendingCredits.
    PendingCredits::Ticket PromiseBill();
    /// Scatters `moneyAmount` bills, rounded up, around `tra` in the course of `time` seconds.
    void DropMoney(float moneyAmount, float time, Ref<Object> tra);
    void GetDroppedMoney(Object& droppedMoney);
    void SaveMoney();

private:
    void Created() override;
    void Show(float balance);
    void LaunchSlow(int count, Vec3 screenPoint, FlightPath path, bool isDailyTaskMoney);
    void LaunchFast(int count, Vec3 screenPoint, float delay, int moneyValue);
    Sequence DropBills(float moneyAmount, float time, Ref<Object> tra);
    Object& PlaceBill(Vec3 position, Quat rotation);
};

}  // namespace spud
