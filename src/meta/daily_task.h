#pragma once

#include <string_view>

#include "meta/missions.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace spud {

class Button;
class Image;
class Text;

/// The widgets of one task on the board. The task button has no claim parts, the big gift no wording or icon.
struct DailyTask {
    enum class Claim { NotYet, Waiting, Done };

    Ref<Object> transform;
    Ref<Button> claimButton;
    Ref<Object> rewardText;  ///< takes the claim button's place
    Ref<Text> giftValueText;
    Ref<Text> taskText;
    Ref<Text> barText;
    Ref<Image> finishBar;
    Ref<Image> taskImage;
    std::string_view key;  ///< the name of the kind of mission that it holds

    static DailyTask Find(Object& root, std::string_view iconPath = "TaskImage");

    /// Wording, reward and progress.
    void ShowMission(const MissionBase& mission, float count);
    void ShowProgress(float count, float target);
    void FillBar(float share);
    void ShowClaim(Claim claim);

private:
    Tween filling;
    float fillingTo = -1;
};

}  // namespace spud
