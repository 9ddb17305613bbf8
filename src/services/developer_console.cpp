/*
 * Wires the developer panel's controls to stored preferences, the game clock, the wallets and the
 * level loader, and shows the frame rate and recent errors. Created subscribes the handlers, then
 * Started loads the stored values into the controls. Changes are written to the store at once, so
 * they carry over to the next start.
 */
#include "services/developer_console.h"

#include "economy/money_manager.h"
#include "economy/pack_money_manager.h"
#include "platform/core/format.h"
#include "platform/core/game_clock.h"
#include "platform/core/journal.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "runner/level_manager.h"
#include "services/billboard_pool.h"
#include "services/remote_config_manager.h"
#include "services/rewarded_ad_manager.h"

namespace spud {
namespace {

constexpr std::string_view kGameSpeedKey = "GameSpeed";
constexpr float kMoneyGift = 1000;

/// At most `bytes` from the end of UTF-8 text, starting on a whole character.
std::string_view Tail(std::string_view text, size_t bytes) {
    while (text.size() > bytes) text.remove_prefix(FirstCharacterSize(text));
    // Whole characters are dropped, so the result can be shorter than the limit: 601 bytes that
    // begin with a three-byte character become 598 when the limit is 600.
    return text;
}

}  // namespace

void UAConsoleManager::Created() {
    KeepAcrossScenes(Owner());
    openUAConsoleButton->onClick.Subscribe(*this, [this] { panel->SetActive(true); });
    closeUAConsoleButton->onClick.Subscribe(*this, [this] { panel->SetActive(false); });
    setMoneyButton->onClick.Subscribe(*this, &UAConsoleManager::SetMoney);
    slider->onValueChanged.Subscribe(*this, &UAConsoleManager::SliderValueChanged);
    noAdToggle->onValueChanged.Subscribe(*this, &UAConsoleManager::NoAdToggleValueChanged);
    dropDown->onValueChanged.Subscribe(*this, &UAConsoleManager::DropDownValueChanged);
    noAdToggle->SetOn(Prefs().GetInt(kNoAdToggleKey) == 1);
    Journal::Current().logged.Subscribe(*this, &UAConsoleManager::HandleLog);
}

void UAConsoleManager::Started() {
    // The stored group is an index into these options, 0 for the first, so they are set before the
    // value.
    dropDown->SetOptions({"A Test", "B Test"});
    dropDown->SetValue(Prefs().GetInt(kAbGroupKey, 0, 0, 1));
    noAdToggle->SetOn(Prefs().GetInt(kNoAdToggleKey) == 1);
    slider->SetValue(Prefs().GetFloat(kGameSpeedKey, 1));
    // The slider says nothing when it already stood at the stored speed.
    SliderValueChanged(slider->Value());
    Time().targetFrameRate = 60;
}

void UAConsoleManager::Update() {
    // Frames and their time add up until the refresh time is reached; the frame that shows the
    // reading is not counted itself. For example, 30 frames in 0.5 seconds show 60.
    if (m_timeCounter < m_refreshTime) {
        m_timeCounter += Time().Delta();
        ++m_frameCounter;
        return;
    }
    // The divisor is at least m_refreshTime, which therefore has to stay above 0.
    m_lastFramerate = static_cast<float>(m_frameCounter) / m_timeCounter;
    _fpsText->SetText(std::to_string(static_cast<int>(m_lastFramerate)));
    m_frameCounter = 0;
    m_timeCounter = 0;
}

void UAConsoleManager::SliderValueChanged(float value) {
    Prefs().SetFloat(kGameSpeedKey, value);
    sliderValueText->SetText(FormatFloat(value));
    Time().SetScale(value);
}

void UAConsoleManager::NoAdToggleValueChanged(bool noAd) { Prefs().SetInt(kNoAdToggleKey, noAd ? 1 : 0); }

void UAConsoleManager::DropDownValueChanged(int value) { Prefs().SetInt(kAbGroupKey, value); }

void UAConsoleManager::SetMoney() {
    if (const Ref<MoneyManager> wallet = MoneyManager::Instance()) {
        // Only one wallet is paid: the restaurant's gets the gift just when there is no
        // MoneyManager.
        wallet->IncreaseMoneyAndWrite(kMoneyGift);
    } else if (const Ref<PackMoneyManager> restaurantWallet = PackMoneyManager::Instance()) {
        restaurantWallet->IncreaseMoneyAndWrite(kMoneyGift, false);
    }
}

void UAConsoleManager::LoadLevel() {
    const std::optional<int> typed = ParseInt(levelInput->GetText());
    // A larger index would read back as a damaged one, and send the player to the first level.
    if (!typed || *typed >= LM::kMaxLevelIndex) {
        return Log(LogLevel::Exception, "\"" + levelInput->GetText() + '"' + std::string(kNotANumber));
    }
    // Must come before the level switch, as billboards still lent out would be destroyed with the
    // scene.
    TakeBillboardsBack();
    // Typing 7 stores 8. The check above stops one short of kMaxLevelIndex, so the stored value
    // can reach that limit but not pass it.
    LM::StoreIndex(*typed + 1);
    Run(LM::Instance()->LLevel(0));
}

void UAConsoleManager::HandleLog(const LogLine& line) {
    if (line.level < LogLevel::Error) return;
    std::string all = errorText->GetText();
    all.append(line.message).append(line.where);
    // Trimming after each append keeps the text bounded however many errors arrive.
    errorText->SetText(Tail(all, kMaxErrorBytes));
}

}  // namespace spud
