#pragma once

#include <string_view>

#include "platform/core/event.h"
#include "shell/singleton.h"

namespace spud {

/// 0 is group A, 1 is group B.
inline constexpr std::string_view kAbGroupKey = "A/B Scene";

/// The A/B switch: it keeps the stored group in step with the analytics service's remote value.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    using RemoteConfigStatus = Event<>;

    static constexpr int kNoOverride = -1;

    /// Raised after each remote update that is taken in.
    static inline RemoteConfigStatus OnUpdate;

    bool isTestDeploy = false;  ///< ignore the remote value, and keep the stored group

    /// 0 for group A, 1 for group B.
    int GetValue();
    bool IsRemoteConfigReady() const;

    // What the group overrides for an object, by its name. Each refreshes the group; neither overrides
    // anything.
    float NewAreaValue(std::string_view /*name*/) { return static_cast<float>(NoOverride()); }
    int NewBuildingValue(std::string_view /*name*/, std::string_view /*type*/) { return NoOverride(); }
    int NewCityValue(std::string_view /*name*/) { return NoOverride(); }
    int NewCarValue(std::string_view /*name*/) { return NoOverride(); }
    int CheckOnboardingMoneyNeed(std::string_view /*name*/) { return NoOverride(); }
    void OpenPlayerSightIfB(const Ref<Object>& /*playerSight*/) { GetValue(); }

private:
    void Created() override;
    void Started() override;
    void TakeRemoteUpdate();
    int NoOverride();
};

}  // namespace spud
