#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace spud {

class AnimatorController;
using SharedController = std::shared_ptr<const AnimatorController>;

/// The states of an animator and the ways between them. Build one once and share it between all its models.
/// Naming a parameter in a condition declares it; a state must be added before a transition names it.
///
///     AnimatorController c;
///     c.AddState("Idle", IdleClip());
///     c.AddState("Walk", WalkClip()).SpeedBy("Pace");
///     c.AddState("Cheer", CheerClip());
///     c.From("Idle", "Walk").If("Walking");
///     c.From("Walk", "Idle").Unless("Walking");
///     c.FromAny("Cheer").On("Cheer").Fade(0.05f);
///     c.From("Cheer", "Idle").AtEnd();
///     c.AddLayer();
///     c.AddTriggered("NoCarrying", {});
///     c.AddTriggered("Carrying", CarryClip());
///     return c.Share();
class AnimatorController {
public:
    /// In place of the index of a parameter or a state.
    static constexpr int kNone = -1;

    class State {
    public:
        State& Speed(float factor);
        /// Also scales the speed by a float parameter, which is 1 until it is set.
        State& SpeedBy(std::string_view parameter);

    private:
        friend class Animator;
        friend class AnimatorController;

        const Track* TrackFor(size_t channel) const;

        AnimatorController* controller = nullptr;  ///< only while building
        std::string name;
        Clip clip;
        size_t layer = 0;
        float speed = 1;
        int speedParameter = kNone;
        std::vector<size_t> channels;  ///< for each of the clip's tracks
    };

    /// Taken when all its conditions hold. Those from the current state come before those from any, and
    /// otherwise the first added wins.
    class Transition {
    public:
        Transition& On(std::string_view triggerName);
        Transition& If(std::string_view boolean) { return IfAbove(boolean, 0.5f); }
        Transition& Unless(std::string_view boolean) { return IfBelow(boolean, 0.5f); }
        Transition& IfAbove(std::string_view parameter, float limit);
        Transition& IfBelow(std::string_view parameter, float limit);
        /// Once the clip has played through.
        Transition& AtEnd();
        /// The cross-fade, 0.15 s unless set.
        Transition& Fade(float seconds);

    private:
        friend class Animator;
        friend class AnimatorController;
        struct Condition {
            int parameter;
            float above;
            float below;
        };

        AnimatorController* controller = nullptr;  ///< only while building
        int from = kNone;                          ///< kNone for any state of the layer
        int to = kNone;
        int trigger = kNone;
        bool atEnd = false;
        float fade = 0.15f;
        std::vector<Condition> conditions;
    };

    /// A controller that just plays one clip.
    static SharedController Playing(Clip clip);

    /// The first state of a layer is the one it starts in.
    State& AddState(std::string name, Clip clip);
    /// A state that the trigger of the same name enters from any other.
    State& AddTriggered(std::string name, Clip clip, float fade = 0.15f);
    /// The states added from now on play beside the earlier ones, and override just the tracks they have.
    void AddLayer() { layers.emplace_back(); }
    /// From a state to itself restarts it.
    Transition& From(std::string_view from, std::string_view to);
    /// From any other state of that layer, so a trigger that is fired over and over restarts nothing.
    Transition& FromAny(std::string_view to);

    /// Ends the building.
    SharedController Share();

private:
    friend class Animator;

    struct Parameter {
        std::string name;
        float initial = 0;
    };
    /// A property of an object that some clip animates.
    struct Channel {
        std::string path;
        Track::Property property;
    };
    struct Layer {
        int firstState = kNone;
        std::vector<Transition> transitions;
    };

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    int RequireState(std::string_view name) const;
    int Declare(std::string_view parameter);
    size_t ChannelOf(const Track& track);

    std::vector<State> states;
    std::vector<Layer> layers{1};
    std::vector<Parameter> parameters;
    std::vector<Channel> channels;
};

}  // namespace spud
