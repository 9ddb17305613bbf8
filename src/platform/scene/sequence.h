#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

// The browser's compiler has coroutines only under their older name.
#if defined(__cpp_impl_coroutine) && __has_include(<coroutine>) && !defined(__EMSCRIPTEN__)
#include <coroutine>
namespace spud {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace spud {
namespace coro = std::experimental;
}
#endif

namespace spud {

/// What a sequence is waiting for. Every wait but EndOfFrame lasts at least until the next frame.
struct Wait {
    enum class Kind : uint8_t { GameTime, UnscaledTime, EndOfFrame };
    Kind kind = Kind::GameTime;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(coro::coroutine_handle<Promise> waiting) const noexcept {
        waiting.promise().wait = *this;
    }
    void await_resume() const noexcept {}
};

inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::UnscaledTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

/// Names one run of a sequence, for stopping it.
enum class SequenceId : uint64_t { None };

/// Timed behaviour written top to bottom. It does nothing until a component runs it (`Run`) or another
/// sequence awaits it. Take parameters by value: a reference would dangle after the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Wait wait;
        Sequence* inner = nullptr;  ///< the sequence being awaited
        std::exception_ptr error;

        // Frames are recycled, so that starting a sequence does not allocate once the game is warm.
        static void* operator new(size_t size);
        static void operator delete(void* memory, size_t size) noexcept;

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = coro::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Sequence() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame outer) noexcept { outer.promise().inner = this; }
    void await_resume() const noexcept {}

private:
    friend class Scheduler;
    explicit Sequence(Frame frame) : frame(frame) {}

    Frame frame;
};

}  // namespace spud
