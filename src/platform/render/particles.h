#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/render/stage.h"

namespace spud {

/// Each particle draws its own value from between the two.
struct Spread {
    float min = 0;
    float max = 0;
};

struct ParticleSettings {
    MeshRef mesh;               ///< about 1 across, painted with Tint::Main
    std::vector<Color> colors;  ///< each particle takes one; none is white
    float gloss = 0.25f;
    float glow = 0;

    int burst = 0;       ///< particles at each Play
    float rate = 0;      ///< particles a second after that
    float duration = 1;  ///< seconds for which `rate` holds
    bool loop = false;   ///< `rate` holds until StopEmitting
    bool playWhenEnabled = false;

    Vec3 box{0};              ///< size of the space they start in, turned with the object
    Vec3 direction{0, 1, 0};  ///< turned with the object
    float cone = 30;          ///< degrees that they stray from `direction`; 180 is every way
    Spread speed{2, 4};       ///< metres a second
    float gravity = 0;        ///< metres a second squared, downwards; negative rises
    float drag = 0;           ///< how fast speed dies away, per second

    Spread lifetime{0.6f, 1};  ///< seconds
    Spread size{0.2f, 0.3f};   ///< metres; the object's scale plays no part
    float growth = 1;          ///< the size at the end of life, as a multiple of that at birth
    float spin = 0;            ///< degrees a second at most, about an axis of its own
    bool fades = false;        ///< ends by turning see-through, and otherwise by shrinking
};

/// Throws out small meshes that live in world space on game time. Only the moments of emission are kept:
/// where a particle is follows from its age, so an effect that is not drawn costs next to nothing.
/// Switching it off removes its particles.
class ParticleSystem : public MeshSource {
public:
    ParticleSettings settings;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    /// Starts anew, beside the particles still alive. Like StopEmitting it also reaches the systems on the
    /// objects below, so that an effect can have layers. A system that is not running ignores it.
    void Play();
    /// The particles that are out live on.
    void StopEmitting();
    /// Emitting, or some particle may still be alive.
    bool IsPlaying() const;

    void SubmitMeshes(MeshSink& sink) const override;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    struct Emission {
        double time;
        Vec3 position;
        Quat rotation;
        uint64_t seed;
        int count;
    };

    void LateUpdate() override;
    template <class Visit>
    void ForEachLayer(Visit visit);
    void Begin();
    void Emit(int count, double time);
    bool HasExpired(const Emission& emission) const;
    void SubmitParticle(MeshSink& sink, const Emission& emission, Random random) const;

    std::vector<Emission> emissions;  ///< oldest first
    uint64_t emitted = 0;
    double nextDue = 0;
    double endTime = 0;
    bool emitting = false;
};

}  // namespace spud
