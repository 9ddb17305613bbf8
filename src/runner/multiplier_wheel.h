#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace spud {

class Text;

/// The wheel of fortune at the end of a level. Its child "anchor" is the spinning pointer; sector i is centred
/// on the pointer's angle 60 i + 30.
class Carkifelek : public Component {
public:
    static constexpr int kSectorCount = 6;

    std::vector<int> X_Multiple;     ///< each sector's multiplier
    std::vector<int> Probabilities;  ///< and its weight
    int LastResult_X = 1;            ///< the multiplier where the pointer stopped

    /// The claim button: stops the pointer on a sector drawn by weight, and asks for the video.
    void CarkifelekStop();
    /// The multiplier under the pointer now.
    int GetCarkValue() const;
    float GetAngleFromProbabilities() const;
    void SetRewardVideo();

    bool WasClaimed() const { return claimed; }
    /// Whether the video that is showing is this wheel's.
    bool IsShowingVideo() const { return showingVideo; }

protected:
    virtual void Events_onRewardedVideoAdRewardedEvent();

private:
    void Started() override;
    void Update() override;
    void Events_onRewardedVideoAdClosedEvent() { showingVideo = false; }
    Object& Needle() const;

    Ref<Text> changeText;
    float Profit = 0;  ///< earned in this level
    bool claimed = false;
    bool showingVideo = false;
};

}  // namespace spud
