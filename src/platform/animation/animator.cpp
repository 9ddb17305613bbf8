/*
 * Turns a controller's states and transitions into poses over time. Each layer has a playhead that
 * names its state and how far the clip has run. A step first takes the transitions that need no
 * trigger, then those of the fired triggers, then moves the playheads on and collects the markers
 * they pass. Only then are tracks handed to the bindings and the pose written, and last of all the
 * markers are raised, so listeners see the finished pose.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation_system.h"
#include "platform/core/game_clock.h"
#include "platform/scene/object.h"

namespace spud {
namespace {

constexpr int kNone = AnimatorController::kNone;
/// Frame times add up with rounding, so a clip counts as over this fraction early.
constexpr double kEndTolerance = 1e-5;

}  // namespace

Animator::Animator(SharedController shared) : controller(std::move(shared)) {
    if (!controller) throw MissingReference("An animator needs a controller");
    for (const auto& parameter : controller->parameters) values.push_back(parameter.initial);
    for (const auto& layer : controller->layers) playheads.push_back({.state = layer.firstState});
    triggers.reserve(values.size());
}

void Animator::Created() {
    bindings.reserve(controller->channels.size());
    for (const auto& channel : controller->channels) {
        const Ref<Object> object = channel.path.empty() ? Ref<Object>(Owner()) : Owner().Find(channel.path);
        // Bindings stand in channel order, because TrackFor is asked by that index.
        bindings.push_back({{object, channel.property}});
    }
    AnimationSystem::Current().Add(*this);
}

void Animator::SetTrigger(std::string_view name) {
    const int trigger = controller->FindParameter(name);
    if (trigger == kNone) return;
    // Fired twice, a trigger keeps only its later place, so the list never outgrows the space
    // reserved for it.
    std::erase(triggers, trigger);
    triggers.push_back(trigger);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(triggers, controller->FindParameter(name)); }

void Animator::SetFloat(std::string_view name, float value) {
    const int parameter = controller->FindParameter(name);
    // A NaN or an infinity would spread through Rate into the playhead and spoil its position.
    if (parameter != kNone && std::isfinite(value)) values[parameter] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int parameter = controller->FindParameter(name);
    return parameter == kNone ? 0 : values[parameter];
}

void Animator::Play(std::string_view state, float phase) {
    const int index = controller->RequireState(state);
    // A trigger fired before this call must not undo it afterwards.
    TakeTriggers();
    Enter(index, 0, Clamp01(phase));
}

std::string_view Animator::CurrentState(size_t layer) const {
    return controller->states[playheads.at(layer).state].name;
}

void Animator::Step() {
    const float seconds = (useUnscaledTime ? Time().UnscaledDelta() : Time().Delta()) * (speed > 0 ? speed : 0);
    for (size_t layer = 0; layer < playheads.size(); ++layer) Take(FindTransition(layer, kNone));
    TakeTriggers();
    for (size_t layer = 0; layer < playheads.size(); ++layer) Advance(layer, seconds);

    // Tracks can change hands only when some layer has entered a state, which holds for all layers
    // at the first step.
    if (std::any_of(playheads.begin(), playheads.end(), [](const Playhead& head) { return head.entered; })) {
        AssignTracks();
    }
    for (Binding& binding : bindings) binding.property.Update(playheads[binding.layer].phase, seconds);
    for (const std::string_view marker : passedMarkers) onClipEvent.Raise(marker);
    passedMarkers.clear();
}

void Animator::TakeTriggers() {
    // Each trigger is judged from the state that the one before it led to.
    for (const int trigger : triggers) {
        for (size_t layer = 0; layer < playheads.size(); ++layer) Take(FindTransition(layer, trigger));
    }
    triggers.clear();
}

/// Among the transitions on this trigger, or with kNone among those that need none.
const Animator::Transition* Animator::FindTransition(size_t layer, int trigger) const {
    const Playhead& head = playheads[layer];
    const auto holds = [this](const Transition::Condition& condition) {
        // Both limits are exclusive: a value of exactly 0.5 meets neither If nor Unless.
        return values[condition.parameter] > condition.above && values[condition.parameter] < condition.below;
    };
    for (const Transition& transition : controller->layers[layer].transitions) {
        if (transition.trigger != trigger || (transition.from != kNone && transition.from != head.state))
            continue;
        if (transition.atEnd && head.plays < 1) continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(), holds)) continue;
        // Looking further would flicker between two states whose conditions both hold.
        return transition.from == kNone && transition.to == head.state ? nullptr : &transition;
    }
    return nullptr;
}

void Animator::Take(const Transition* transition) {
    if (transition) Enter(transition->to, transition->fade, 0);
}

void Animator::Enter(int state, float fade, float phase) {
    // The fields left out fall back to true, so tracks are assigned anew and a marker at the
    // starting phase is still raised.
    playheads[controller->states[state].layer] = {.state = state, .plays = phase, .phase = phase, .fade = fade};
}

/// Plays of the state's clip a second.
double Animator::Rate(const State& state) const {
    // Speed 2 with a parameter of 0.5 and a 4 s clip gives 0.25 plays a second.
    const float factor = state.speed * (state.speedParameter == kNone ? 1 : values[state.speedParameter]);
    return std::max(factor, 0.0f) / double{state.clip.Length()};
}

void Animator::Advance(size_t layer, double seconds) {
    Playhead& head = playheads[layer];
    // The time that a clip overruns goes to the next. Bounded, since empty states can lead round in a circle.
    for (size_t hops = 0; hops <= controller->states.size(); ++hops) {
        const State& state = controller->states[head.state];
        const bool isInstant = state.clip.Length() == 0;
        const double rate = isInstant ? 0 : Rate(state);
        const double reached = isInstant ? 1 : head.plays + seconds * rate;
        // Holds at most once for each entry into a state, when the first play is over; a looping
        // clip then counts on past 1.
        const bool endsNow = head.plays < 1 && reached >= 1 - kEndTolerance;
        const double until = endsNow ? 1 : state.clip.Loops() ? reached : std::min(reached, 1.0);
        PassMarkers(state.clip, head, until);
        head.plays = until;
        head.phase = static_cast<float>(state.clip.Loops() ? until - std::floor(until) : until);
        head.atOutset = false;
        if (!endsNow) return;

        // A 1 s clip at 0.95 with 0.1 s to go reaches 1.05, so 0.05 s is left over. An instant
        // state uses up none.
        if (rate > 0) seconds = std::max(reached - 1, 0.0) / rate;
        const Transition* next = FindTransition(layer, kNone);
        // With no way out taken, the next round spends the rest in the same clip: a looping one
        // runs on, another stands at 1.
        if (next && next->atEnd) Take(next);
    }
}

void Animator::PassMarkers(const Clip& clip, const Playhead& head, double until) {
    if (clip.Markers().empty()) return;
    // Markers count from just after the old position up to and including the new one. Looping from
    // 1.9 to 2.2, one at 0.1 is met in play 2, at 2.1.
    const double firstPlay = clip.Loops() ? std::floor(head.plays) : 0;
    const double lastPlay = clip.Loops() ? std::floor(until) : 0;
    for (double play = firstPlay; play <= lastPlay; ++play) {
        for (const Clip::Marker& marker : clip.Markers()) {
            const double at = play + marker.at;
            const bool isAhead = at > head.plays || (head.atOutset && at == head.plays);
            if (isAhead && at <= until) passedMarkers.push_back(marker.name);
        }
    }
}

/// Gives each property the track of the highest layer that has one for it.
void Animator::AssignTracks() {
    for (size_t channel = 0; channel < bindings.size(); ++channel) {
        Binding& binding = bindings[channel];
        const Track* track = nullptr;
        size_t layer = playheads.size();
        while (!track && layer > 0) track = controller->states[playheads[--layer].state].TrackFor(channel);

        // The fade is that of the layer that caused the change: the one that lets go, or else the one that
        // takes.
        const bool isLetGo = binding.layer > layer && binding.property.Following();
        // When layer 1 enters a state without tracks and layer 0 takes over, layer 1 sets the
        // fade.
        const Playhead& cause = playheads[isLetGo ? binding.layer : layer];
        // A track that is followed already is taken up again when its layer was entered, so that a
        // restart fades as well.
        if (track != binding.property.Following() || (track && cause.entered))
            binding.property.Follow(track, cause.fade);
        binding.layer = layer;
    }
    for (Playhead& head : playheads) head.entered = false;
}

}  // namespace spud
