#pragma once

#include <cstdint>

#include "platform/scene/object.h"

namespace spud {

class Button;
class Text;

/// Offers money for the time since the last claim or quit, in the window that is its child "Canvas". It waits
/// for a window that is open already, so build it after the calendar.
class OfflineRewardManager : public Component {
public:
    int rewardAmountPer5Minutes = 10;

    /// Whole minutes. A clock that was set back counts too; a missing or unreadable time gives 0.
    static int64_t CalculatePassMinuteTime();

    void OnClickClaimBtn();
    /// Pays the same, after a video.
    void OnClickClaimBtnAD();

private:
    void Created() override;
    void Started() override { CalculateReward(); }
    void Quitting() override;

    void CalculateReward();
    Sequence OpenWhenFree();
    Sequence CloseSoon();

    Ref<Object> openableCanvas;
    Ref<Button> claimBtn;
    Ref<Button> claimBtnAd;
    Ref<Text> rewardAmountText;
    Ref<Object> loadingCircle;
    int rewardAmount = 0;  ///< on offer; 0 once it is paid
};

}  // namespace spud
