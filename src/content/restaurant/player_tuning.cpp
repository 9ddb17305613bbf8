/*
 * Loads the player's numbers and the camera's view from the data file, with a range for each.
 * AllowOnly runs on the file and on both of its tables before their values are read, so a new key
 * must be added to its list as well as to the struct.
 */
#include "content/restaurant/player_tuning.h"

#include "platform/core/data_file.h"

namespace spud {

PlayerTuning PlayerTuning::Load() {
    const DataNode file = DataNode::Load("restaurant/player.toml");
    file.AllowOnly({"speed", "turn_speed", "capacity", "ring_time", "upgrade_steps", "camera"});
    const DataNode& steps = file["upgrade_steps"];
    steps.AllowOnly({"speed", "capacity", "income"});
    const DataNode& camera = file["camera"];
    camera.AllowOnly({"pitch", "width", "field_of_view", "smoothing"});
    // Speed and capacity start at 1 or more, while an upgrade step may be 0, which makes that
    // upgrade add nothing.
    return {.speed = file["speed"].Float(1, 20),
            .turnSpeed = file["turn_speed"].Float(90, 3600),
            .capacity = file["capacity"].Int(1, 50),
            .ringTime = file["ring_time"].Float(0.1f, 10),
            .upgradeSteps = {.speed = steps["speed"].Float(0, 5),
                             .capacity = steps["capacity"].Int(0, 10),
                             .income = steps["income"].Int(0, 1000)},
            .camera = {.pitch = camera["pitch"].Float(20, 85),
                       .width = camera["width"].Float(6, 30),
                       .fieldOfView = camera["field_of_view"].Float(25, 90),
                       .smoothing = camera["smoothing"].Float(0, 2)}};
}

}  // namespace spud
