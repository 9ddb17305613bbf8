#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/core/ref.h"
#include "platform/scene/sequence.h"

namespace spud {

class Component;

/// Runs timed sequences and delayed calls. Game code uses it through Component.
class Scheduler : public Ambient<Scheduler> {
public:
    SequenceId Start(Component& owner, Sequence sequence);
    void Stop(SequenceId id);
    bool IsRunning(SequenceId id) const;
    int SequenceCount() const;

    /// An `interval` of 0 calls once.
    void Schedule(const Trackable& owner, std::string_view name, float delay, float interval,
                  std::function<void()> call);
    /// An empty name stands for all of the owner's calls.
    void Cancel(const Trackable& owner, std::string_view name);
    bool IsScheduled(const Trackable& owner, std::string_view name) const;

    void RunDue();
    void RunEndOfFrame();
    /// Frees what has ended.
    void Sweep();

private:
    struct Run {
        SequenceId id;
        Ref<Component> owner;
        uint32_t epoch;  ///< the owner's sequenceEpoch at the start
        Sequence sequence;
        Wait::Kind waitingFor = Wait::Kind::GameTime;
        double due = 0;
        uint64_t frame = 0;  ///< in which the wait began
        bool ended = false;

        bool IsLive() const;
    };
    struct Call {
        Handle owner;  ///< cleared when the call is over
        std::string name;
        double due;
        float interval;
        uint64_t frame;
        std::function<void()> call;

        bool Matches(const Trackable& who, std::string_view what) const;
    };

    static std::optional<Wait> Advance(Sequence::Frame frame);
    void Resume(size_t index, double lateBy);
    void RunDueCall(size_t index);

    // Both lists grow while they are walked, so they are walked by index.
    std::vector<Run> runs;
    std::vector<Call> calls;
    uint64_t lastId = 0;
};

}  // namespace spud
