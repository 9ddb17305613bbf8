/*
 * Records emissions and recomputes each particle from its seed and age whenever meshes are
 * submitted. Begin and LateUpdate add records through Emit; SubmitMeshes goes through them and
 * gives each particle a generator seeded with the emission's seed plus its index. SubmitParticle
 * must take its random draws in the same order at every age, or a particle would change its looks
 * or path in mid-flight.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_clock.h"
#include "platform/scene/object.h"

namespace spud {
namespace {

constexpr float kPopInShare = 0.08f;  ///< of a life
constexpr float kEndingShare = 0.35f;

float Draw(Random& random, Spread spread) { return random.Float(spread.min, spread.max); }

/// Evenly within `degrees` of +z.
Vec3 InCone(Random& random, float degrees) {
    // Equal steps in z cover equal areas of a sphere, so a uniform z spreads directions evenly. At
    // 180 degrees z runs from -1 to 1.
    const float z = random.Float(std::cos(glm::radians(degrees)), 1), around = random.Float(0, 2 * kPi);
    const float radius = std::sqrt(std::max(0.0f, 1 - z * z));
    return {radius * std::cos(around), radius * std::sin(around), z};
}

// Solves the motion in one step for any age. With drag, speed tends to gravity / drag downwards:
// 10 and 2 give 5 metres a second. Almost no drag would mean dividing by nearly zero, so plain
// free fall is used.
Vec3 Travel(Vec3 velocity, float gravity, float drag, float age) {
    if (drag < 0.01f) return velocity * age - kUp * (gravity * age * age / 2);
    const Vec3 terminal = -kUp * (gravity / drag);
    return terminal * age + (velocity - terminal) * ((1 - std::exp(-drag * age)) / drag);
}

}  // namespace

template <class Visit>
void ParticleSystem::ForEachLayer(Visit visit) {
    Owner().ForEachInTree([&](Object& object) {
        const Ref<ParticleSystem> layer =
            &object == &Owner() ? Ref<ParticleSystem>(this) : object.Get<ParticleSystem>();
        if (layer && layer->IsRunning()) visit(*layer);
    });
}

void ParticleSystem::Play() {
    ForEachLayer([](ParticleSystem& layer) { layer.Begin(); });
}

void ParticleSystem::StopEmitting() {
    ForEachLayer([](ParticleSystem& layer) { layer.emitting = false; });
}

bool ParticleSystem::IsPlaying() const {
    return emitting || (!emissions.empty() && !HasExpired(emissions.back()));
}

void ParticleSystem::Enabled() {
    if (settings.playWhenEnabled) Begin();
}

void ParticleSystem::Disabled() {
    emitting = false;
    emissions.clear();
}

void ParticleSystem::Begin() {
    const double now = Time().Now();
    if (settings.burst > 0) Emit(settings.burst, now);
    // Playing every frame must not raise the rate.
    if (!emitting) nextDue = now;
    emitting = settings.rate > 0;
    // Playing again while emitting moves the end further out.
    endTime = now + settings.duration;
}

void ParticleSystem::LateUpdate() {
    // After a long frame several particles may be due; each is stamped with its own due time,
    // which keeps their spacing even.
    while (emitting && nextDue <= Time().Now()) {
        // From time 0, a rate of 10 for 1 second emits at 0, 0.1 and so on to 0.9. The tolerance
        // stops an eleventh when rounding puts the last sum just under 1.
        emitting = settings.rate > 0 && (settings.loop || nextDue < endTime - kTimeTolerance);
        if (!emitting) break;
        Emit(1, nextDue);
        nextDue += 1.0 / settings.rate;
    }
}

void ParticleSystem::Emit(int count, double time) {
    // Expired records are swept out only when the vector would otherwise have to grow.
    if (emissions.size() == emissions.capacity()) {
        std::erase_if(emissions, [this](const Emission& emission) { return HasExpired(emission); });
    }
    // Each particle uses up one number: a burst of 5 takes offsets 0 to 4, and the next emission
    // begins at 5.
    emissions.push_back({time, Owner().Position(), Owner().Rotation(), (Owner().Id() << 32) + emitted, count});
    emitted += static_cast<uint64_t>(count);
}

bool ParticleSystem::HasExpired(const Emission& emission) const {
    return Time().Now() - emission.time >= settings.lifetime.max;
}

void ParticleSystem::SubmitMeshes(MeshSink& sink) const {
    for (const Emission& emission : emissions) {
        if (HasExpired(emission)) continue;
        for (int i = 0; i < emission.count; ++i) SubmitParticle(sink, emission, Random(emission.seed + i));
    }
}

void ParticleSystem::SubmitParticle(MeshSink& sink, const Emission& emission, Random random) const {
    const ParticleSettings& s = settings;
    const auto age = static_cast<float>(Time().Now() - emission.time);
    const float life = age / Draw(random, s.lifetime);
    // Written as a negation so that NaN, from an age and a lifetime of 0, is turned away too.
    if (!(life > 0 && life < 1)) return;

    // One draw to a statement: compilers differ in the order in which they evaluate operands.
    const Vec3 start =
        s.box * Vec3{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
    // Uses the rotation stored at emission, so turning the object later does not bend the paths of
    // particles already out.
    const Vec3 heading = emission.rotation * LookRotation(s.direction) * InCone(random, s.cone);
    const Vec3 travel = Travel(heading * Draw(random, s.speed), s.gravity, s.drag, age);
    const Vec3 axis = InCone(random, 180);
    // The extra second gives particles differing poses from birth.
    const Quat rotation = AngleAxis(s.spin * random.Float(0.4f, 1) * (age + 1), axis);

    // Stays 1 until 0.65 of the life, is 0.5 at 0.825, and reaches 0 at the end.
    const float ending = Clamp01((1 - life) / kEndingShare);
    const float size = Draw(random, s.size) * glm::mix(1.0f, s.growth, life) *
                       Clamp01(0.3f + life / kPopInShare) * (s.fades ? 1 : ending);
    Color color = s.colors.empty() ? kWhite : s.colors[random.Int(0, static_cast<int>(s.colors.size()))];
    if (s.fades) color.a *= ending;
    sink.Submit(s.mesh, {.color = color, .gloss = s.gloss, .glow = s.glow},
                Compose(emission.position + emission.rotation * start + travel, rotation, Vec3{size}), false);
}

}  // namespace spud
