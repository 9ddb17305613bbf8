/*
 * Runs particle systems for set spans of time and checks how many particles are drawn and where.
 * The fixture is itself the sink for the stage's meshes, so Drawn has the stage submit everything,
 * then hands over the positions collected and leaves none for the next call.
 */
#include "platform/render/particles.h"

#include "support/runtime_test.h"

namespace spud {
namespace {

class ParticlesTest : public RuntimeTest, public MeshSink {
protected:
    std::vector<Vec3> Drawn() {
        Stage::Current().SubmitAll(*this);
        return std::exchange(positions, {});
    }

private:
    void Submit(const MeshRef&, const Material&, const Mat4& matrix, bool) override {
        positions.emplace_back(matrix[3]);
    }

    std::vector<Vec3> positions;
};

TEST_F(ParticlesTest, ABurstFliesInWorldSpaceAndEnds) {
    Object& emitter = NewObject("Emitter", {1, 0, 0});
    emitter.SetEulerAngles({90, 0, 0});
    auto& system = emitter.Add<ParticleSystem>(
        ParticleSettings{.burst = 3, .cone = 0, .speed = {4, 4}, .gravity = 8, .lifetime = {1, 1}});
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    emitter.SetPosition({50, 0, 0});
    RunFor(0.5);
    // The emitter's up axis is turned to world z, so half a second at speed 4 gives z = 2, and
    // gravity gives y = -8 * 0.25 / 2 = -1. x stays 1 although the emitter has moved to 50.
    EXPECT_THAT(Drawn(), testing::AllOf(testing::SizeIs(3), testing::Each(IsNear(Vec3{1, -1, 2}, 0.01f))));
    EXPECT_TRUE(system.IsPlaying());
    RunFor(0.6);
    EXPECT_THAT(Drawn(), testing::IsEmpty());
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticlesTest, ARateHoldsForItsDurationAtAnyFrameRate) {
    for (const double rate : {30.0, 120.0}) {
        framesPerSecond = rate;
        Object& emitter = NewObject();
        emitter.Add<ParticleSystem>(
            ParticleSettings{.rate = 100, .duration = 0.5f, .playWhenEnabled = true, .lifetime = {5, 5}});
        RunFor(1);
        EXPECT_EQ(Drawn().size(), 50u);
        // Particles live for 5 seconds here, so those of this pass would be counted in the next
        // one if their emitter stayed active.
        emitter.SetActive(false);
    }
}

TEST_F(ParticlesTest, LayersLoopTogetherUntilStoppedAndThenLiveOut) {
    const ParticleSettings looping{.rate = 10, .loop = true, .lifetime = {1, 1}};
    Object& emitter = NewObject();
    auto& system = emitter.Add<ParticleSystem>(looping);
    emitter.AddChild("Layer").Add<ParticleSystem>(looping);
    system.Play();
    RunFor(5.05);
    // Playing the parent starts the child too. At 10 a second and a life of 1 second each system
    // settles at 10 particles; half a second after emission stops, 5 are left in each.
    EXPECT_EQ(Drawn().size(), 20u);
    system.StopEmitting();
    RunFor(0.5);
    EXPECT_EQ(Drawn().size(), 10u);
    emitter.SetActive(false);
    emitter.SetActive(true);
    EXPECT_THAT(Drawn(), testing::IsEmpty());
}

}  // namespace
}  // namespace spud
