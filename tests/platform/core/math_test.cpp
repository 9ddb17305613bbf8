/*
 * Fixes the conventions of the rotation helpers, namely axis order, handedness and the range of
 * angles read back, and checks that smoothing is stable at different frame rates.
 */
#include "support/runtime_test.h"

namespace spud {
namespace {

TEST(Math, AnglesApplyAboutZThenXThenY) {
    // About Z by 90, (0, -1.5, 0) becomes (1.5, 0, 0). About Y by -90, that becomes (0, 0, 1.5).
    // The other order would leave it on the x axis.
    EXPECT_THAT(Euler(0, -90, 90) * Vec3(0, -1.5f, 0), IsNear(Vec3{0, 0, 1.5f}));
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
}

TEST(Math, AnglesReadBackFromZeroTo360) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, -90, 90}, {0, 270, 90}}, {{25.6f, 0, 0}, {25.6f, 0, 0}}, {{-10, 200, -30}, {350, 200, 330}},
        {{0, 0, 360}, {0, 0, 0}},     {{90, 40, 0}, {90, 40, 0}},
    };
    for (const auto& [set, read] : cases) EXPECT_THAT(EulerAnglesOf(Euler(set)), IsNear(read, 0.05f));
}

TEST(Math, LookRotationCopesWithZeroAndStraightUp) {
    EXPECT_EQ(LookRotation(Vec3{0}), kNoRotation);
    // Looking straight up or down leaves the sideways direction undefined, so a plain cross
    // product with the up axis would give zero there.
    for (const Vec3 way : {Vec3{1, 2, -3}, kUp, -kUp}) {
        EXPECT_THAT(LookRotation(way) * kForward, IsNear(glm::normalize(way)));
    }
}

TEST(Math, SmoothingNeverOvershootsAndIgnoresTheFrameRate) {
    const auto after = [](float smoothTime, int frames, Vec3 velocity) {
        Vec3 at{0};
        for (int i = 0; i < frames; ++i) {
            // The same half second is cut into steps of 1/30 s for 15 frames and 1/120 s for 60,
            // and both must end at the same place.
            at = SmoothDamp(at, kRight, velocity, smoothTime, kInfinity, 0.5f / static_cast<float>(frames));
            EXPECT_LE(at.x, 1);
        }
        return at;
    };
    EXPECT_THAT(after(0.3f, 15, Vec3{0}), IsNear(after(0.3f, 60, Vec3{0})));
    EXPECT_THAT(after(0.3f, 30, Vec3{100, 0, 0}), IsNear(kRight));
    EXPECT_THAT(after(0, 1, Vec3{0}), IsNear(kRight));
}

}  // namespace
}  // namespace spud
