#include "platform/navigation/avoidance.h"

#include <algorithm>
#include <cmath>

namespace spud {
namespace {

constexpr float kSight = 2.5f;       // metres between two agents' edges
constexpr float kLookAhead = 0.8f;   // seconds
constexpr float kElbowRoom = 1.15f;  // times the distance at which two touch
constexpr float kKeepRight = 0.05f;  // metres; without it, two who meet dead on could pick the same side

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

bool MustMind(const Pedestrian& self, const Pedestrian& other, Vec2 goal) {
    // Whoever is on the goal cannot be walked round, and waiting for them might take for ever.
    if (other.velocity == Vec2{0}) return glm::distance(other.position, goal) >= self.radius + other.radius;
    return other.priority <= self.priority;
}

/// Seconds until two come within `room`, which is negative when they already are; infinite if they never do.
float TimeToMeet(Vec2 offset, Vec2 closing, float room) {
    const float approach = glm::dot(offset, closing);
    const float speedSquared = glm::dot(closing, closing);
    const float margin = approach * approach - speedSquared * (glm::dot(offset, offset) - room * room);
    return approach > 0 && margin > 0 ? (approach - std::sqrt(margin)) / speedSquared : kInfinity;
}

/// `closing`, turned just enough to graze a circle of radius `room` at `offset`.
Vec2 Graze(Vec2 offset, Vec2 closing, float room) {
    const Vec2 toward = glm::normalize(offset);
    const float speed = glm::length(closing);
    const float side = glm::dot(LeftOf(closing / speed), offset) > -kKeepRight ? -1 : 1;
    const float sine = std::min(room / glm::length(offset), 1.0f);
    return (toward * std::sqrt(1 - sine * sine) + LeftOf(toward) * sine * side) * speed;
}

}  // namespace

Dodge Avoid(const Pedestrian& self, Vec2 wantedVelocity, Vec2 goal, std::span<const Pedestrian> crowd) {
    Dodge dodge{wantedVelocity};
    const float speed = glm::length(wantedVelocity);
    if (speed <= 0) return dodge;
    float soonest = std::min(kLookAhead, glm::distance(self.position, goal) / speed);
    for (const Pedestrian& other : crowd) {
        const Vec2 offset = other.position - self.position;
        const float touching = self.radius + other.radius;
        const float distanceSquared = glm::dot(offset, offset);
        if (distanceSquared > (touching + kSight) * (touching + kSight) || distanceSquared < 1e-8f) continue;
        if (!MustMind(self, other, goal)) continue;

        if (const float distance = std::sqrt(distanceSquared); distance < touching) {
            dodge.push -= offset * (touching / distance - 1);
            dodge.crowded = true;
        }
        const Vec2 closing = wantedVelocity - other.velocity;
        const float time = TimeToMeet(offset, closing, touching * kElbowRoom);
        if (time >= soonest) continue;
        soonest = time;
        const Vec2 around = other.velocity + Graze(offset, closing, touching * kElbowRoom);
        dodge.velocity = around * (speed / std::max(glm::length(around), speed));
        dodge.crowded = true;
    }
    return dodge;
}

}  // namespace spud
