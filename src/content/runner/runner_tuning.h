/*
 * Holds the level, line and camera numbers of the runner, which start at zero and are filled by
 * Load.
 */
#pragma once

namespace spud {

/// assets/runner.toml, which explains each number.
struct RunnerTuning {
    struct CameraShot {
        float height = 0;
        float behind = 0;
        float pitch = 0;
        float fieldOfView = 0;
        float sideFollow = 0;
        float sideSmoothing = 0;
        float climbSmoothing = 0;
    };

    int restaurantLevel = 0;
    float speed = 0;
    float crossing = 0;
    CameraShot camera;

    static RunnerTuning Load();
};

}  // namespace spud
