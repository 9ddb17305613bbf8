/*
 * Turns keys into curves, groups the curves into tracks by path and property, and samples them at
 * a phase from 0 to 1. KeyCurve checks the keys, adds the neighbouring plays of a looping clip and
 * fixes a slope at each point, so that sampling only has to find the span and evaluate it. Calls
 * that set curves apply to the path last given to On, and return the clip for chaining.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace spud {
namespace {

void CheckKeys(const Keys& keys) {
    const auto earlier = [](const Key& a, const Key& b) { return a.at < b.at; };
    if (keys.empty() || keys.front().at < 0 || keys.back().at > 1 ||
        !std::is_sorted(keys.begin(), keys.end(), earlier)) {
        throw std::invalid_argument("A clip's keys must be in order, at 0 to 1 of its length");
    }
}

/// Adds the keys that the plays before and after would have, two to a side, so that slopes match at the seam.
Keys WithNeighbouringPlays(const Keys& keys) {
    const bool spansClip = keys.front().at == 0 && keys.back().at == 1;
    // A curve that ends elsewhere than it began, such as a full turn, carries on from there.
    const float drift = spansClip ? keys.back().value - keys.front().value : 0;
    // With a key at both ends, the last one is also the first of the next play and counts once.
    const size_t period = keys.size() - (spansClip ? 1 : 0);
    Keys wide = keys;
    for (int i = 0; i < 2; ++i) {
        // Keys 0, 180, 360 at 0, 0.5, 1 have a drift of 360 and a period of 2. They gain -180 at
        // -0.5 and -360 at -1 on one side, 540 at 1.5 and 720 at 2 on the other.
        const Key last = wide[period - 1];
        wide.insert(wide.begin(), {last.at - 1, last.value - drift, last.ease});
        const Key first = wide[wide.size() - period];
        wide.push_back({first.at + 1, first.value + drift, first.ease});
    }
    return wide;
}

/// The harmonic mean of the slopes on both sides, and flat at a peak: the curve then stays between its keys.
float SlopeThrough(const Key& before, const Key& key, const Key& after) {
    if (key.at == before.at || key.at == after.at) return 0;
    const float in = (key.value - before.value) / (key.at - before.at);
    const float out = (after.value - key.value) / (after.at - key.at);
    // Slopes of 1 and 3 give 1.5.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace

KeyCurve::KeyCurve(Keys keys, bool loops) {
    CheckKeys(keys);
    if (loops && keys.size() > 1) keys = WithNeighbouringPlays(keys);
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool isInner = i > 0 && i + 1 < keys.size();
        points.push_back({keys[i], isInner ? SlopeThrough(keys[i - 1], keys[i], keys[i + 1]) : 0});
    }
}

size_t KeyCurve::PointBefore(float phase) const {
    size_t index = 0;
    while (index + 1 < points.size() && points[index + 1].at <= phase) ++index;
    return index;
}

float KeyCurve::HeldAt(float phase) const { return points[PointBefore(phase)].value; }

float KeyCurve::At(float phase) const {
    const size_t index = PointBefore(phase);
    const Point& from = points[index];
    // Holds the end values outside the keys. Past this line the span is above 0, because the next
    // point lies beyond the phase.
    if (phase <= from.at || index + 1 == points.size()) return from.value;

    const Point& to = points[index + 1];
    const float span = to.at - from.at;
    const float t = (phase - from.at) / span;
    const float rise = to.value - from.value;
    if (to.ease) return from.value + rise * Eased(*to.ease, t);
    // A cubic that meets both values and both slopes. With flat slopes the second part vanishes,
    // and a rise of 10 has come to 1.56 at t = 0.25.
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
}

Vec3 Track::VectorAt(float phase, float unkeyed) const {
    const auto value = [&](const KeyCurve& curve) { return curve.IsEmpty() ? unkeyed : curve.At(phase); };
    return {value(axes[0]), value(axes[1]), value(axes[2])};
}

/// Like Euler, without paying for the axes that have no curve: most joints turn about one.
Quat Track::RotationAt(float phase) const {
    std::optional<Quat> rotation;
    // Y, then X, then Z, each turning about axes already turned by those before.
    for (const int axis : {1, 0, 2}) {
        const KeyCurve& curve = axes[static_cast<size_t>(axis)];
        if (curve.IsEmpty()) continue;
        Vec3 direction{0};
        direction[axis] = 1;
        const Quat turn = glm::angleAxis(glm::radians(curve.At(phase)), direction);
        rotation = rotation ? *rotation * turn : turn;
    }
    return rotation.value_or(kNoRotation);
}

Clip::Clip(float seconds, bool loops) : length(seconds), loops(loops) {
    // Written with a negation so that NaN is refused too. A length of 0 is allowed only without
    // looping.
    if (!(seconds > 0) && (loops || seconds != 0)) throw std::invalid_argument("A clip needs a length");
}

Clip& Clip::On(std::string childPath) {
    path = std::move(childPath);
    return *this;
}

Clip& Clip::Squash(Keys heights) {
    ScaleY(heights);
    // A height of 0.25 gives 2 on both other axes, and 0.25 * 2 * 2 keeps the volume at 1.
    for (Key& key : heights) key.value = key.value > 0 ? 1 / std::sqrt(key.value) : 1;
    return ScaleX(heights).ScaleZ(heights);
}

Clip& Clip::Raise(float at, std::string name) {
    CheckKeys({{at, 0}});
    // Goes behind markers at the same place, so those are raised in the order added.
    const auto isLater = [at](const Marker& marker) { return marker.at > at; };
    markers.insert(std::find_if(markers.begin(), markers.end(), isLater), {at, std::move(name)});
    return *this;
}

Clip& Clip::Set(Track::Property property, size_t axis, Keys keys) {
    const auto matches = [&](const Track& track) { return track.path == path && track.property == property; };
    auto track = std::find_if(tracks.begin(), tracks.end(), matches);
    if (track == tracks.end()) track = tracks.insert(track, {path, property, {}});
    track->axes[axis] = KeyCurve(std::move(keys), loops);
    return *this;
}

Keys Wave(float from, float to, float start) {
    const float at = Repeat(start, 1);
    // A start of 0.75 puts the value to at 0.25 and from at 0.75; either branch keeps the keys in
    // order.
    return at < 0.5f ? Keys{{at, from}, {at + 0.5f, to}} : Keys{{at - 0.5f, to}, {at, from}};
}

}  // namespace spud
