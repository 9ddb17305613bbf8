/*
 * Shows the winnings under the moving pointer, and settles them when the player claims.
 * CarkifelekStop does not use the place where the pointer was: it draws a sector by weight, turns
 * the pointer there, and reads the multiplier back from it. LastResult_X is set before the video
 * is requested, because the reward may arrive during the request.
 */
#include "runner/multiplier_wheel.h"

#include <numeric>

#include "economy/money_manager.h"
#include "platform/animation/spin.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "runner/run_manager.h"
#include "services/video_offer.h"

namespace spud {
namespace {

constexpr float kSectorAngle = 360.0f / Carkifelek::kSectorCount;

}  // namespace

void Carkifelek::Started() {
    changeText = Owner().Find("claimBut/moneyText")->Get<Text>();
    Profit = MoneyManager::Instance()->moneyProfitPerLevel;
}

void Carkifelek::Update() {
    changeText->SetText("$" + FormatFloat(Profit * static_cast<float>(GetCarkValue())));
}

Object& Carkifelek::Needle() const { return *Owner().Find("anchor"); }

int Carkifelek::GetCarkValue() const {
    // Angles come back from a rotation a hair off, which would move a pointer on a boundary to either side.
    const float angle = std::round(Needle().LocalEulerAngles().z * 1000) / 1000;
    // At 150 degrees this is (150 - 30) / 60 = 2. Halves go to the even sector in the default
    // rounding mode, so 120 and 180 both give 2.
    const auto sector = static_cast<int>(std::nearbyint((angle - kSectorAngle / 2) / kSectorAngle));
    // An angle of 360 gives 5.5, which rounds to 6 and falls back to sector 0.
    return X_Multiple.at(sector >= 1 && sector < kSectorCount ? sector : 0);
}

float Carkifelek::GetAngleFromProbabilities() const {
    // With weights 50, 30 and 20, a draw of 65 loses 50, and the 15 left is below 30, so sector 1
    // wins. The draw must stay below the sum, or the walk would pass the last sector.
    int draw = Rng().Int(0, std::accumulate(Probabilities.begin(), Probabilities.end(), 0));
    int sector = 0;
    while (draw >= Probabilities.at(sector)) draw -= Probabilities[sector++];
    // The middle of the sector, far from its boundaries, so that GetCarkValue reads the same
    // sector back.
    return (static_cast<float>(sector) + 0.5f) * kSectorAngle;
}

void Carkifelek::CarkifelekStop() {
    // ClaimButActivate on the level screen reads this, and so keeps the button off from now on.
    claimed = true;
    Owner().Find("claimBut")->Get<Button>()->interactable = false;
    // The spin must stop first, or it would turn the pointer against the tween.
    Needle().Get<Spin>()->SetEnabled(false);
    Tween::LocalRotate(Needle(), {0, 0, GetAngleFromProbabilities()}, 0.1f).OnComplete([this] {
        LastResult_X = GetCarkValue();
        SetRewardVideo();
    });
}

void Carkifelek::SetRewardVideo() {
    // Set first: a free video is over before the request returns.
    showingVideo = true;
    const bool asked = VideoOffer::Request(
        *this, [this] { Events_onRewardedVideoAdRewardedEvent(); },
        [this] { Events_onRewardedVideoAdClosedEvent(); });
    if (!asked) showingVideo = false;
}

void Carkifelek::Events_onRewardedVideoAdRewardedEvent() { GManager::Instance()->FinishRewardAdsIzlendi(); }

}  // namespace spud
