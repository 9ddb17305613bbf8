/*
 * Builds the table of states, transitions, parameters and channels that animators read. Names are
 * turned into indices as they come in: parameters are created at first mention, while states must
 * exist already. Each clip's tracks are mapped to channels shared by the whole controller, so that
 * layers can compete for the same property. Share checks the layers, puts the transitions in order
 * of precedence and moves everything into a constant object.
 */
#include "platform/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace spud {
namespace {

using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

}  // namespace

State& State::Speed(float factor) {
    speed = factor;
    return *this;
}

State& State::SpeedBy(std::string_view parameter) {
    speedParameter = controller->Declare(parameter);
    // Overrides the usual 0, which would hold the clip still until the parameter is set.
    controller->parameters[speedParameter].initial = 1;
    return *this;
}

const Track* State::TrackFor(size_t channel) const {
    // Channels and the clip's tracks run in step, so the place found in one is the index into the
    // other.
    const auto found = std::find(channels.begin(), channels.end(), channel);
    return found == channels.end() ? nullptr : &clip.Tracks()[found - channels.begin()];
}

Transition& Transition::On(std::string_view triggerName) {
    trigger = controller->Declare(triggerName);
    return *this;
}

Transition& Transition::IfAbove(std::string_view parameter, float limit) {
    conditions.push_back({controller->Declare(parameter), limit, kInfinity});
    return *this;
}

Transition& Transition::IfBelow(std::string_view parameter, float limit) {
    conditions.push_back({controller->Declare(parameter), -kInfinity, limit});
    return *this;
}

Transition& Transition::AtEnd() {
    atEnd = true;
    return *this;
}

Transition& Transition::Fade(float seconds) {
    fade = seconds;
    return *this;
}

SharedController AnimatorController::Playing(Clip clip) {
    AnimatorController controller;
    controller.AddState("Playing", std::move(clip));
    return controller.Share();
}

State& AnimatorController::AddState(std::string name, Clip clip) {
    if (FindState(name) != kNone) throw std::invalid_argument(fmt::format("Two states are named \"{}\"", name));
    // The size before the insertion is the index the new state will have.
    if (layers.back().firstState == kNone) layers.back().firstState = static_cast<int>(states.size());
    State& state = states.emplace_back();
    state.controller = this;
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.layer = layers.size() - 1;
    for (const Track& track : state.clip.Tracks()) state.channels.push_back(ChannelOf(track));
    // The reference holds until the next state is added, which may move the vector's elements.
    return state;
}

State& AnimatorController::AddTriggered(std::string name, Clip clip, float fade) {
    State& state = AddState(std::move(name), std::move(clip));
    // Reads state.name, as the argument has been moved from.
    FromAny(state.name).On(state.name).Fade(fade);
    return state;
}

Transition& AnimatorController::From(std::string_view from, std::string_view to) {
    const int source = RequireState(from);
    // Enter moves the playhead of the target's layer, so a way across layers would leave the
    // source playing.
    if (states[source].layer != states[RequireState(to)].layer) {
        throw std::invalid_argument(fmt::format("\"{}\" and \"{}\" are on different layers", from, to));
    }
    Transition& transition = FromAny(to);
    transition.from = source;
    return transition;
}

Transition& AnimatorController::FromAny(std::string_view to) {
    const int target = RequireState(to);
    Transition& transition = layers[states[target].layer].transitions.emplace_back();
    transition.controller = this;
    transition.to = target;
    return transition;
}

SharedController AnimatorController::Share() {
    for (Layer& layer : layers) {
        if (layer.firstState == kNone) throw std::invalid_argument("An animator's layer needs a state");
        // FindTransition takes the first that fits, so order is precedence. Added as any-A,
        // from-B, any-C, from-D, they end as B, D, A, C.
        std::stable_partition(layer.transitions.begin(), layer.transitions.end(),
                              [](const Transition& transition) { return transition.from != kNone; });
    }
    // The move doesn't redirect the controller pointers in states and transitions, so building
    // must be over by now.
    return std::make_shared<const AnimatorController>(std::move(*this));
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return kNone;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return kNone;
}

int AnimatorController::RequireState(std::string_view name) const {
    const int index = FindState(name);
    if (index == kNone) throw std::invalid_argument(fmt::format("No animator state is named \"{}\"", name));
    return index;
}

int AnimatorController::Declare(std::string_view parameter) {
    if (FindParameter(parameter) == kNone) parameters.push_back({std::string(parameter)});
    return FindParameter(parameter);
}

size_t AnimatorController::ChannelOf(const Track& track) {
    for (size_t i = 0; i < channels.size(); ++i) {
        // The same path and property in another clip get the same channel.
        if (channels[i].path == track.path && channels[i].property == track.property) return i;
    }
    channels.push_back({track.path, track.property});
    return channels.size() - 1;
}

}  // namespace spud
