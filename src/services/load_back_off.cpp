#include "services/load_back_off.h"

#include <algorithm>

namespace spud {
namespace {

constexpr std::string_view kRetryCall = "LoadRewardedAd";
constexpr int kMostDoublings = 6;

}  // namespace

void LoadBackOff::Failed(Component& owner, std::function<void()> load) {
    retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
    // Every handler hears every failure, so with two of them the retries would otherwise multiply.
    owner.CancelCalls(kRetryCall);
    owner.CallLater(kRetryCall, static_cast<float>(1 << retryAttempt), std::move(load));
}

}  // namespace spud
