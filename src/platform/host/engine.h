#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace spud {

class Host;
class Renderer;
struct FrameStats;

/// The whole runtime: it owns one of each system and runs them through the frame. Only one exists at a time.
class Engine {
public:
    /// Throws when the game's files are bad or the save is in use.
    Engine(Host& host, uint64_t seed);
    /// Saves nothing, like a game that is killed. Call Quit first for an orderly end.
    ~Engine();

    /// `draw` is called at the point of the frame where everything has settled.
    void Frame(double realSeconds, const std::function<void()>& draw = {});
    /// Draws the world and the interface as they stand, from `draw` or between frames.
    FrameStats Draw(Renderer& renderer);
    /// Tells the game that it is closing or going to the background, and saves. Frames may follow.
    void Quit();

private:
    struct Systems;

    void StepPhysics();

    std::unique_ptr<Systems> systems;
};

}  // namespace spud
