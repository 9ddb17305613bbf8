#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace spud {

/// Sits on the marker of an onboarding step. Whoever sees the step's deed done holds this and tells it. The
/// marker is destroyed with its step's completion, so from then on the reference tests as absent.
class OnboardingPoint : public Component {
public:
    Ref<Object> beforeTransform;  ///< optional: the marker of the step that must be completed first
    bool isShowed = false;        ///< its step is completed

    /// The stored key that is 1 once the point on the marker of that name has accepted a completion.
    static std::string FinishedKey(std::string_view marker);

    /// The deed has been done.
    void NextTutorial();
    /// True also for a deed that was done ahead of its turn, on an earlier visit.
    bool HasAccepted() const;
    /// Completes the step without a question.
    void Complete();

private:
    void Started() override;
};

/// Tells a point that is optional, or may be gone.
inline void TellOnboarding(const Ref<OnboardingPoint>& point) {
    if (point) point->NextTutorial();
}

/// On a marker: runs after its step has been completed.
class OnboardingAction : public Component {
public:
    virtual void Action() {}
};

class OpenFactoryWorker : public OnboardingAction {
public:
    Ref<Object> factoryWorkerCamera;

    void Action() override;
};

/// Says to whoever reads a scene that a step switches this object on.
class OnboardingWillOpenThis : public Component {};

}  // namespace spud
