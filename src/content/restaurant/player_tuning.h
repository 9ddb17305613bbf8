/*
 * Groups the player's starting values, what an upgrade adds to them, and the camera's view, all
 * filled in one go by Load.
 */
#pragma once

namespace spud {

/// assets/restaurant/player.toml, which gives the units.
struct PlayerTuning {
    struct UpgradeSteps {
        float speed = 0;
        int capacity = 0;
        int income = 0;
    };
    struct View {
        float pitch = 0;
        float width = 0;
        float fieldOfView = 0;
        float smoothing = 0;
    };

    float speed = 0;
    float turnSpeed = 0;
    int capacity = 0;
    float ringTime = 0;
    UpgradeSteps upgradeSteps;
    View camera;

    static PlayerTuning Load();
};

}  // namespace spud
