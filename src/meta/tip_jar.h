#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace spud {

class Animator;
class Image;
class Text;

/// A jar that gathers tips up to a cap, and pays them from its child "Jar" for a video. Each claim raises the
/// cap for good.
class TipJarRV : public Component {
public:
    static constexpr int kTipsPerBill = 10;

    Ref<Image> fillingImage;  ///< the ring
    Ref<Text> moneyText;
    Ref<Object> maxText;
    Ref<Object> canvas;                 ///< all that is hidden while the jar is shut
    Ref<Animator> animator;             ///< rocks its object while the jar is full
    Ref<Collider> trigger;              ///< the zone
    Ref<Object> loading;                ///< shown while no video is ready
    Ref<Object> freeText;               ///< shown while one is
    std::vector<Ref<Object>> monies;    ///< the bills inside, bottom first
    int moneyIncreasesingAmount = 250;  ///< added to the cap by each claim
    float adCheckingTimeInSeconds = 3;

    int currentMoney = 0;
    int moneyValue = 0;  ///< the cap

    static std::string_view SaveName() { return "MoneyValueTipJar"; }
    /// One frame of the player standing in the zone.
    void Process();
    bool IsAdAvailable() const;

private:
    void Started() override;

    void CheckAdAvailable();
    Sequence CountTips();
    void IncreaseMoney();
    void SetMoney(int amount);
    void AskForVideo();
    void Claim();
    void SetOpen(bool open);

    double time = 0;                 ///< game time of the ring's last step
    float increaseMoneyTime = 0.2f;  ///< seconds between two tips
};

}  // namespace spud
