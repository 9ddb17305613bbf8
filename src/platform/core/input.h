#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/core/math.h"

namespace spud {

/// The one finger, or the mouse with its primary button.
struct Pointer {
    Vec2 position{0, 0};    ///< reference pixels
    Vec2 delta{0, 0};       ///< movement while held, since the previous frame or physics step
    bool pressed = false;   ///< went down just now
    bool held = false;      ///< is down, the moment of the press included
    bool released = false;  ///< came up just now
};

/// Takes what the host reports and hands it out twice: once to the frames and once to the physics steps.
/// Each of them sees every press and release exactly once, one at a time.
class InputQueue : public Ambient<InputQueue> {
public:
    /// Set by a text field while it is being edited, so that the host can bring up a keyboard.
    bool wantsKeyboard = false;
    /// Whether the host may hand the pointer to a second finger while the first is still down.
    bool multiTouch = true;

    /// The pointer as the running physics step sees it, or else as this frame does.
    const Pointer& GetPointer() const { return inPhysicsStep ? steps.pointer : frames.pointer; }
    /// What was typed for this frame, in UTF-8; '\b' is backspace and '\n' is enter.
    std::string_view Typed() const { return typed; }

    void Press(Vec2 position) { Push({position, true}); }
    void Move(Vec2 position) { Push({position, latest.down}); }
    void Release() { Push({latest.position, false}); }
    void Type(std::string_view text) { typedNext += text; }

    void BeginFrame();
    void BeginPhysicsStep();
    void EndPhysicsSteps() { inPhysicsStep = false; }

private:
    struct Sample {
        Vec2 position{0, 0};
        bool down = false;
    };
    struct Reader {
        Pointer pointer;
        std::vector<Sample> waiting;

        void Push(Sample sample);
        void Advance();
    };

    void Push(Sample sample);

    Sample latest;
    Reader frames;
    Reader steps;
    std::string typed;
    std::string typedNext;
    bool inPhysicsStep = false;
};

inline InputQueue& Input() { return InputQueue::Current(); }

}  // namespace spud
