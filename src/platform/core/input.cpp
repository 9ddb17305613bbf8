/*
 * Each host sample is copied into two queues, one for the frames and one for the physics steps.
 * The two drain at their own pace, so a press that the frames have already taken still waits for
 * the next step.
 */
#include "platform/core/input.h"

namespace spud {

void InputQueue::Push(Sample sample) {
    latest = sample;
    frames.Push(sample);
    steps.Push(sample);
}

void InputQueue::BeginFrame() {
    frames.Advance();
    typed.swap(typedNext);
    typedNext.clear();
}

void InputQueue::BeginPhysicsStep() {
    inPhysicsStep = true;
    steps.Advance();
}

void InputQueue::Reader::Push(Sample sample) {
    // Of a run of moves only the last matters. This keeps the queue short while game time stands still.
    const size_t count = waiting.size();
    // The last sample may be replaced only if it changed nothing itself. With the pointer up and
    // one press waiting, a move is appended, so the press keeps its position.
    const bool downBeforeLast = count >= 2 ? waiting[count - 2].down : pointer.held;
    if (count > 0 && waiting.back().down == sample.down && downBeforeLast == sample.down) {
        waiting.back() = sample;
    } else {
        waiting.push_back(sample);
    }
}

void InputQueue::Reader::Advance() {
    const Pointer before = pointer;
    auto next = waiting.begin();
    // Stops after the sample that flips held: a waiting down and up take two calls, pressed first
    // and released next.
    while (next != waiting.end() && pointer.held == before.held) {
        pointer.position = next->position;
        pointer.held = next->down;
        ++next;
    }
    waiting.erase(waiting.begin(), next);
    pointer.pressed = pointer.held && !before.held;
    pointer.released = !pointer.held && before.held;
    pointer.delta = before.held ? pointer.position - before.position : Vec2{0};
}

}  // namespace spud
