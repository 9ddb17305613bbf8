/*
 * Carries the run from the finish line to the bonus wheel. Each cup pays for its potato and adds
 * the price to FinishPotatosPrices, from which the timed FinishSequence later prints the receipt,
 * so the cups must be done before TotallyFinished. Flags let the finish line, the sequence and the
 * ad reward each take effect once.
 */
#include <numeric>

#include "economy/money_manager.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "runner/level_buttons.h"
#include "runner/level_screen.h"
#include "runner/multiplier_wheel.h"
#include "runner/potato.h"
#include "runner/run_manager.h"
#include "runner/swerve_controller.h"
#include "services/check_internet.h"
#include "services/level_analytics_tracker.h"
#include "shell/lists.h"
#include "shell/sound_manager.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

using SoundType = SoundManager::SoundType;

constexpr int kFinishCameraPriority = 20;
constexpr float kRowHeight = 1.24f;
constexpr float kPrintTime = 2;  // seconds

/// A row's first child is its paper, whose first child is its text. Its children 1 and 2 are the receipt's top
/// and bottom edge.
Text& AddReceiptRow(const Template& row, Object& receipt, int index, const std::string& line) {
    Object& placed = Instantiate(row, receipt);
    // Rows hang downwards from the receipt's origin: row 2 sits at -2.48.
    placed.SetLocalPosition({0, -kRowHeight * static_cast<float>(index), 0});
    placed.SetLocalRotation(kNoRotation);
    placed.SetLocalScale(1);
    if (index % 2 == 0) placed.Child(0)->Get<Image>()->color = kWhite;
    if (index == 0) placed.Child(1)->SetActive(true);
    Text& text = *placed.Child(0)->Child(0)->Get<Text>();
    text.SetText(line);
    return text;
}

}  // namespace

void GManager::FinishLineReached() {
    // The flag also keeps SetFirstPotatoAsMainPotato from ending the run as lost when the last
    // potato leaves the line.
    if (std::exchange(IsFinishLineReached, true)) return;
    si->spX = 0;
    CenterPlayer();
}

void GManager::FinishCup(Object& potato) {
    FinishExtraPotatoCup(potato);
    soundManager->PlaySound(SoundType::Money, true);
    // Every potato is paid for, but only the main one sets off the big burst, which moves to its z
    // and keeps its own x and y.
    if (!potato.Get<PotatoX>()->isItMainPotato) return;
    const Vec3 burst = bigMoney->Owner().Position();
    PlayBigMoneyAt({burst.x, burst.y, potato.Position().z});
}

void GManager::FinishExtraPotatoCup(Object& potato) {
    const int price = potato.Get<PotatoX>()->MoneyIncomePerPotato;
    MoneyManager::Instance()->CreateMoney(price, true, potato.Position());
    // Kept for the receipt; the money itself is already paid by the line above.
    FinishPotatosPrices.push_back(price);
}

int GManager::GetFinishPotatosTotalPrices() const {
    return std::accumulate(FinishPotatosPrices.begin(), FinishPotatosPrices.end(), 0);
}

void GManager::TotallyFinished() {
    if (!std::exchange(finishing, true)) Run(FinishSequence());
}

Sequence GManager::FinishSequence() {
    if (const auto buttons = OpenCloseCheckForPotatoLevelUIs::Find()) buttons->CloseAllClickableUIs();
    SetCameraPos();
    co_await Seconds(1);

    PrintReceipt();
    RollOutReceipt();
    // Read before the wait, because the roll-out moves fisref upwards during it.
    const Vec3 burst = fisref->Position() + Vec3{0, 0, -2};
    // As long as the roll-out takes, so the burst comes when the receipt is out.
    co_await Seconds(kPrintTime);

    PlayBigMoneyAt(burst);
    soundManager->PlaySound(SoundType::MoneyTrinkk, false);
    if (const auto tracker = FindByType<LevelAnalyticsTracker>()) tracker->ReportLevelComplete();
    Vibrations::Medium(false);
    co_await Seconds(3);

    UIM::Instance()->OpenCarkifelek();
    FindByType<CheckInternet>()->CheckInternetConnection();
    co_await Seconds(3);

    FinisWithDelay();
}

void GManager::SetCameraPos() { finishCam->priority = kFinishCameraPriority; }

void GManager::PrintReceipt() {
    const int count = Count(FinishPotatosPrices);
    // Without potatoes there is no receipt at all, not even a total of zero.
    if (count == 0) return;
    for (int i = 0; i < count; ++i) {
        AddReceiptRow(PotatoFis_Prefab, *fisref, i, "Potato      " + std::to_string(FinishPotatosPrices[i]));
    }
    // The rows above used indices 0 to count - 1, so the total lands right below them. Prices of
    // 1, 1 and 2 fill rows 0 to 2, and row 3 reads 4.
    Text& total = AddReceiptRow(PotatoFis_Prefab, *fisref, count,
                                "TOTAL  " + std::to_string(GetFinishPotatosTotalPrices()));
    total.color = kBlack;
    total.autoSize = false;
    total.fontSize = 50;
    // Up from the text to its paper and on to the row, whose bottom edge is shown on this last row
    // only.
    total.Owner().Parent()->Parent()->Child(2)->SetActive(true);
}

void GManager::RollOutReceipt() {
    const auto count = static_cast<float>(FinishPotatosPrices.size());
    finishHand->SetActive(true);
    Tween::Move(*finishHand, finishHand->Parent()->Find("HandRef")->Position(), 0.5f);

    Text& counter = *FindByName("PriceText")->Get<Text>();
    // The tween passes fractions, so they are rounded to show whole numbers.
    const auto show = [&counter](float value) { counter.SetText(std::to_string(std::lround(value))); };
    Tween::Value(
        counter, [] { return 0.0f; }, show, count, kPrintTime);

    soundManager->PlaySound(SoundType::Fis, false);
    // The extra row is the total. Three potatoes give 1 + 4 * 1.24 + 2.8 = 8.76.
    const float rise = 1 + (count + 1) * kRowHeight + 2.8f;
    Tween::MoveY(*fisref, fisref->Position().y + rise, kPrintTime)
        .SetEase(Ease::Linear)
        .SetOwner(*this)
        .OnComplete([this] { soundManager->StopSound(SoundType::Fis); });
}

void GManager::FinisWithDelay() {
    UIM::Instance()->SG();
    Vibrations::Medium(false);
}

void GManager::FinishRewardAdsIzlendi() {
    // Both the wheel and the runner's ad handler hear of the one reward.
    if (std::exchange(isRewardedAdWatched, true)) return;
    const Ref<Carkifelek> wheel = FindByType<Carkifelek>();
    if (!wheel) return;

    MoneyManager& wallet = *MoneyManager::Instance();
    const float profit = wallet.moneyProfitPerLevel;
    // Pays only what the wheel adds to the single profit: a profit of 40 and a result of 3 give
    // 80, and a result of 1 gives nothing. The cast drops any fraction.
    wallet.CreateMoney(static_cast<int>(profit * static_cast<float>(wheel->LastResult_X) - profit), true,
                       Vec3{0});
    soundManager->PlaySound(SoundType::Money, false);
    PlayBigMoneyAt(finishHand->Position() + Vec3{0, 0, 3});
}

void GManager::PlayBigMoneyAt(Vec3 position) {
    // One shared effect serves every burst, so it is moved before it plays.
    bigMoney->Owner().SetPosition(position);
    bigMoney->Play();
}

}  // namespace spud
