/*
 * Reads the runner's numbers from runner.toml into a RunnerTuning, giving each number its
 * permitted range and each table its permitted keys. Load handles the top level and the line
 * itself, and leaves the camera table to ReadCameraShot.
 */
#include "content/runner/runner_tuning.h"

#include "platform/core/data_file.h"

namespace spud {
namespace {

RunnerTuning::CameraShot ReadCameraShot(const DataNode& camera) {
    // A new camera setting has to be named here as well as in the reads below.
    camera.AllowOnly(
        {"height", "behind", "pitch", "field_of_view", "side_follow", "side_smoothing", "climb_smoothing"});
    // Designated initialisers have to follow the order in which the fields are declared.
    return {.height = camera["height"].Float(1, 40),
            .behind = camera["behind"].Float(1, 30),
            .pitch = camera["pitch"].Float(0, 80),
            .fieldOfView = camera["field_of_view"].Float(20, 100),
            .sideFollow = camera["side_follow"].Float(0, 1),
            .sideSmoothing = camera["side_smoothing"].Float(0, 2),
            .climbSmoothing = camera["climb_smoothing"].Float(0, 2)};
}

}  // namespace

RunnerTuning RunnerTuning::Load() {
    const DataNode file = DataNode::Load("runner.toml");
    file.AllowOnly({"restaurant_level", "line", "camera"});
    const DataNode& line = file["line"];
    line.AllowOnly({"speed", "crossing"});
    return {.restaurantLevel = file["restaurant_level"].Int(1, 1000),
            // A jump takes one second, and must end on the deck's landing stretch.
            .speed = line["speed"].Float(9, 14),
            .crossing = line["crossing"].Float(0.2f, 1),
            .camera = ReadCameraShot(file["camera"])};
}

}  // namespace spud
