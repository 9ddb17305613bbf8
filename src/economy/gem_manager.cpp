/*
 * Pays a secondary currency out as flying icons and keeps the gem balance in storage.
 * CreateCurrency chooses a flight path and the worth of a unit, and Launch wraps the crediting in
 * callbacks that run as units arrive or find no icon. Both callbacks end in
 * IncreaseCurrencyAndSave, which changes the balance, redraws the counter and stores the result
 * through the virtual SaveCurrency.
 */
#include "economy/gem_manager.h"

#include "economy/balances.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "shell/ui_manager.h"

namespace spud {
namespace {

constexpr std::string_view kGemKey = "Gem";
constexpr FlightPath kBouncingFlight{0, 0.25f, 80, Ease::InBounce};

}  // namespace

std::string CurrencyBaseManager::PrettyCurrency(float cash, std::string_view prefix) {
    return CompactAmount(cash, prefix, 2);
}

void CurrencyBaseManager::CreateCurrency(int count, bool saveCurrencyImmediately, Vec3 position, bool isUI,
                                         bool isRandom, int currencyValue) {
    if (isUI) {
        Launch(count, position, kScreenFlight, currencyObjectValue, saveCurrencyImmediately);
    } else if (isRandom) {
        const int flying = std::min(count, kMaxScatteredFlights);
        Launch(flying, ScreenPointOf(position), kScatteredFlight, currencyObjectValue, saveCurrencyImmediately);
        // With a count of 20, 13 units fly and the other 7 are credited at once. At exactly 13 the
        // remainder is 0, and below 13 the step is skipped.
        if (flying == kMaxScatteredFlights) {
            IncreaseCurrencyAndSave(static_cast<float>(count - flying) * currencyObjectValue);
        }
    } else {
        const float value = currencyValue != 0 ? static_cast<float>(currencyValue) : currencyObjectValue;
        Launch(count, ScreenPointOf(position), kBouncingFlight, value, saveCurrencyImmediately);
    }
}

void CurrencyBaseManager::Launch(int count, Vec3 screenPoint, FlightPath path, float unitValue,
                                 bool saveFirst) {
    // The unit's worth is captured at launch, so changing currencyObjectValue does not alter icons
    // already on their way.
    const auto arrived = [this, unitValue, saveFirst](int units) {
        if (saveFirst) SaveCurrency();
        IncreaseCurrencyAndSave(static_cast<float>(units) * unitValue);
    };
    const auto withoutIcon = [this](int units) {
        IncreaseCurrencyAndSave(static_cast<float>(units) * currencyObjectValue);
    };
    LaunchFlights(*this, currencyList, {count, screenPoint, path, currencyTargetInUI, arrived, withoutIcon});
}

void CurrencyBaseManager::IncreaseCurrencyAndSave(float addingCurrency) {
    currencyAmount += addingCurrency;
    currencyText->SetText(PrettyCurrency(currencyAmount, prefix));
    SaveCurrency();
}

void CurrencyBaseManager::InitializeCurrency(std::string_view key) {
    currencyAmount = StoredBalance(key);
    if (Prefs().Has(key)) {
        currencyText->SetText(PrettyCurrency(currencyAmount, prefix));
    } else {
        Prefs().SetFloat(key, 0);
    }
}

void GemManager::Created() {
    {
        const std::scoped_lock registering(_lock);
        // A second manager leaves before it loads a balance or subscribes to OnSuccess, so it does
        // not come to store an amount of its own.
        if (instance && instance.Get() != this) return RefuseDuplicateSingleton(*this);
        instance = this;
    }
    InitializeCurrency(kGemKey);
    prefix.clear();
    currencyObjectValue = 1;
    UIManager::OnSuccess.Subscribe(*this, &GemManager::SaveCurrency);
}

void GemManager::SaveCurrency() { Prefs().SetFloat(kGemKey, currencyAmount); }

}  // namespace spud
