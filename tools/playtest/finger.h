#pragma once

#include <functional>
#include <stdexcept>

#include "platform/core/math.h"

namespace spud {

class Engine;
class Object;

/// Something that was asked of the game could not be done, such as tapping a hidden button.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's finger on a game without a screen. Time passes only through it.
class Finger {
public:
    Finger(Engine& engine, double framesPerSecond) : engine(engine), frameTime(1 / framesPerSecond) {}

    std::function<void()> beforeFrame;  ///< may be empty

    void Frame();
    /// Runs frames for this much unscaled time.
    void Wait(double seconds);
    double FrameTime() const { return frameTime; }

    // In reference pixels. Each runs one frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    /// With the finger up, lifting it first if need be.
    void Rest() { down ? Release() : Frame(); }
    bool IsDown() const { return down; }
    Vec2 Position() const { return position; }

    /// A real press and release on the object. Throws a PlayError if it is hidden or covered.
    void Tap(Object& object);

private:
    Engine& engine;
    double frameTime;
    double owed = 0;  ///< what earlier waits were short of whole frames
    Vec2 position{0, 0};
    bool down = false;
};

}  // namespace spud
