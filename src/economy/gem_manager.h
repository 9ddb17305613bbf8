#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "economy/icon_flights.h"

namespace spud {

class Text;

/// A secondary currency: a balance, its counter, and icons that fly to the counter and credit a unit each.
class CurrencyBaseManager : public Component {
public:
    std::string prefix;
    std::vector<Ref<Object>> currencyList;  ///< the free flight icons
    Ref<Object> currencyTargetInUI;
    Ref<Text> currencyText;
    float currencyAmount = 0;
    float currencyObjectValue = 1;  ///< what one flight is worth

    static std::string PrettyCurrency(float cash, std::string_view prefix);

    /// Pays `count` units as flights from `position`, a screen point when `isUI` and else a place in the
    /// world. From the world they are scattered when `isRandom`; if not, a `currencyValue` other than 0
    /// replaces the worth of each.
    virtual void CreateCurrency(int count, bool saveCurrencyImmediately, Vec3 position, bool isUI,
                                bool isRandom, int currencyValue);
    /// A charge is negative; the caller tests the balance first.
    virtual void IncreaseCurrencyAndSave(float addingCurrency);
    virtual void SaveCurrency() {}

protected:
    void InitializeCurrency(std::string_view key);

private:
    void Launch(int count, Vec3 screenPoint, FlightPath path, float unitValue, bool saveFirst);
};

/// The gem wallet. One serves the whole game.
class GemManager : public CurrencyBaseManager {
public:
    static Ref<GemManager> Instance() { return instance; }

    void SaveCurrency() override;

protected:
    void Created() override;

private:
    static inline std::mutex _lock;  ///< makes the test and the registration one step
    static inline Ref<GemManager> instance;
};

}  // namespace spud
