#pragma once

#include <string>
#include <vector>

#include "economy/pending_credits.h"
#include "platform/scene/world.h"
#include "shell/singleton.h"

namespace spud {

class Text;

/// The money wallet of the runner levels and their item shop.
class MoneyManager : public Singleton<MoneyManager> {
public:
    Template moneyObject;
    /// Hidden copies of moneyObject. With none, units are credited without the pulse of the icon.
    std::vector<Ref<Object>> moneyList;
    int moneyPoolCount = 30;
    Ref<Object> moneyTargetInUI;  ///< the counter's icon
    Ref<Text> moneyText;
    float money = 0;
    float moneyObjectValue = 1;      ///< what one unit is worth
    std::string moneyFormat = "F0";  ///< below 1000
    float moneyProfitPerLevel = 0;   ///< all that was earned since this wallet was created

    /// A charge is negative; the caller tests the balance first.
    void IncreaseMoneyAndWrite(float addingMoney);
    /// Credits `count` units, one after another.
    void CreateMoney(int count, bool saveMoneyImmediately);
    void CreateMoney(int count, bool saveMoneyImmediately, Vec3 /*position*/) {
        CreateMoney(count, saveMoneyImmediately);
    }
    void SaveMoney();

private:
    void Created() override;
    void Show(float balance);
    Sequence CountUp(PendingCredits::Ticket ticket, int count);
    Sequence CreditUnit(PendingCredits::Ticket ticket);
};

}  // namespace spud
