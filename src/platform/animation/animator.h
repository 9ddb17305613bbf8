#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/animated_property.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace spud {

/// Plays a controller on its object's children, whose pose when it is created is the rest pose. Disabled or
/// inactive it stands still, and what it is told meanwhile (or before it is created) shows when it runs again.
/// A parameter that the controller does not use is ignored, so one driver serves simple and rich models.
class Animator : public Component {
public:
    explicit Animator(SharedController controller);

    float speed = 1;  ///< scales clips and fades; 0 or more
    bool useUnscaledTime = false;
    /// Raised with the name of each marker that a clip passes, after that frame's pose is written.
    Event<std::string_view> onClipEvent;

    /// Triggers are tried at the next step in the order fired, so the last has the last word. One that no
    /// transition takes then is dropped: it never lies in wait.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    /// Enters a state on its layer without a fade, `phase` 0..1 into its clip. Throws if there is none.
    void Play(std::string_view state, float phase = 0);
    std::string_view CurrentState(size_t layer = 0) const;

private:
    friend class AnimationSystem;
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    struct Playhead {
        int state = 0;
        double plays = 0;      ///< how far the clip has run, 1 being once through
        float phase = 0;       ///< 0..1 within the clip
        float fade = 0;        ///< seconds that the entry into this state fades over
        bool entered = true;   ///< since the properties were last given their tracks
        bool atOutset = true;  ///< a marker just where it stands is still to be raised
    };
    struct Binding {
        AnimatedProperty property;
        size_t layer = 0;  ///< whose track it follows
    };

    void Created() override;
    void Step();
    void TakeTriggers();
    const Transition* FindTransition(size_t layer, int trigger) const;
    void Take(const Transition* transition);
    void Enter(int state, float fade, float phase);
    void Advance(size_t layer, double seconds);
    double Rate(const State& state) const;
    void PassMarkers(const Clip& clip, const Playhead& head, double until);
    void AssignTracks();

    SharedController controller;
    std::vector<float> values;  ///< by parameter
    std::vector<int> triggers;
    std::vector<Playhead> playheads;  ///< by layer
    std::vector<Binding> bindings;    ///< by channel
    std::vector<std::string_view> passedMarkers;
};

}  // namespace spud
