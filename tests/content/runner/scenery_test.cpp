/*
 * Builds the scenery of each theme and finds how near its models come to the middle of the track,
 * by taking their mesh vertices to world space. Low and tall points have limits of their own, and
 * tall ones must keep further away.
 */
#include "content/runner/scenery.h"

#include "platform/render/mesh_renderer.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using SceneryTest = RuntimeTest;

TEST_F(SceneryTest, LeavesRoomForTheTrackAndItsBillboards) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        // Clears out the models of the theme before, which the search by type would otherwise find
        // too.
        RestartEngine();
        Build([&](Scene& scene) { AddScenery(scene.Add("Course"), static_cast<Theme>(theme), 0, 1); });
        float nearestLow = kInfinity, nearestTall = kInfinity;
        for (const Ref<MeshRenderer>& model : FindAllByType<MeshRenderer>()) {
            for (const Vertex& vertex : model->mesh->vertices) {
                const Vec3 point = model->Owner().ToWorld(vertex.position);
                // Leaves out the ground itself, which may run under the track.
                if (point.y > kGroundY + 0.1f) nearestLow = std::min(nearestLow, std::abs(point.x));
                if (point.y > 0) nearestTall = std::min(nearestTall, std::abs(point.x));
            }
        }
        EXPECT_GE(nearestLow, 6) << "theme " << theme;
        EXPECT_GE(nearestTall, 8.5f) << "theme " << theme;
    }
}

}  // namespace
}  // namespace spud
