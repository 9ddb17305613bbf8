/*
 * Resumes coroutine sequences and makes timed calls as the clock reaches them. Start runs a
 * sequence to its first wait; after that RunDue or RunEndOfFrame resumes it, depending on what it
 * waits for. Stop and Cancel only mark entries, and Sweep erases them, so indexes hold while the
 * lists are walked. Sweep must therefore not be called from within a walk.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/core/game_clock.h"
#include "platform/scene/object.h"

namespace spud {
namespace {

double NowFor(Wait::Kind kind) {
    return kind == Wait::Kind::UnscaledTime ? Time().UnscaledNow() : Time().Now();
}

}  // namespace

// Raising the owner's epoch ends all its earlier runs at once, without a search through the list.
bool Scheduler::Run::IsLive() const { return !ended && owner && owner->sequenceEpoch == epoch; }

SequenceId Scheduler::Start(Component& owner, Sequence sequence) {
    if (!owner.Owner().IsActive()) return SequenceId::None;
    const auto id = static_cast<SequenceId>(++lastId);
    runs.push_back(Run{id, owner, owner.sequenceEpoch, std::move(sequence)});
    Resume(runs.size() - 1, 0);
    return id;
}

void Scheduler::Stop(SequenceId id) {
    for (Run& run : runs) run.ended |= run.id == id;
}

bool Scheduler::IsRunning(SequenceId id) const {
    return std::any_of(runs.begin(), runs.end(), [id](const Run& run) { return run.id == id && run.IsLive(); });
}

int Scheduler::SequenceCount() const {
    return static_cast<int>(
        std::count_if(runs.begin(), runs.end(), [](const Run& run) { return run.IsLive(); }));
}

/// Runs up to the next wait, through any sequences awaited on the way. Nothing means that it has finished.
std::optional<Wait> Scheduler::Advance(Sequence::Frame frame) {
    Sequence::promise_type& promise = frame.promise();
    while (true) {
        // An awaited sequence goes first, and the outer one resumes only when it has finished. An
        // error inside it passes straight through and ends the whole run, without resuming the
        // outer one.
        if (promise.inner) {
            if (const auto wait = Advance(promise.inner->frame)) return wait;
            promise.inner = nullptr;
        }
        frame.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        if (frame.done()) return std::nullopt;
        if (!promise.inner) return promise.wait;
    }
}

void Scheduler::Resume(size_t index, double lateBy) {
    std::optional<Wait> wait;
    // The sequence may start others and so grow the list, hence the index here and a reference
    // only afterwards. After an exception `wait` is still empty, which ends the run just as
    // finishing does.
    runs[index].owner->Guard([&] { wait = Advance(runs[index].sequence.frame); });

    Run& run = runs[index];
    run.ended |= !wait;
    if (!wait) return;
    // What the last wait overran comes off this one, or a loop of waits would run slower at a low frame rate.
    const double carried = wait->kind == run.waitingFor ? lateBy : 0.0;
    run.waitingFor = wait->kind;
    // A one-second wait due at 5.0 but resumed at 5.02 makes the next one due at 6.0, not 6.02.
    // The -1 marks a wait without length, which is due in the next frame.
    run.due = wait->seconds > 0 ? NowFor(wait->kind) + wait->seconds - carried : -1;
    run.frame = Time().FrameNumber();
}

void Scheduler::RunDue() {
    const GameClock& clock = Time();
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        // The frame check keeps a sequence from resuming twice in one frame, even if it was
        // started during this walk.
        if (run.waitingFor == Wait::Kind::EndOfFrame || run.frame == clock.FrameNumber()) continue;
        const double lateBy = NowFor(run.waitingFor) - run.due;
        if (lateBy < -kTimeTolerance || !run.IsLive()) continue;
        const double frameTime = run.waitingFor == Wait::Kind::GameTime ? clock.Delta() : clock.UnscaledDelta();
        // At most one frame's length is carried over: 0.5 late in a frame of 0.02 passes on 0.02.
        Resume(i, run.due < 0 ? 0.0 : std::min(lateBy, frameTime));
    }
    for (size_t i = 0; i < calls.size(); ++i) RunDueCall(i);
}

void Scheduler::RunEndOfFrame() {
    // Fixed beforehand, so a sequence started during this pass does not resume until a later one.
    const size_t count = runs.size();
    for (size_t i = 0; i < count; ++i) {
        if (runs[i].waitingFor == Wait::Kind::EndOfFrame && runs[i].IsLive()) Resume(i, 0);
    }
}

void Scheduler::Sweep() {
    std::erase_if(runs, [](const Run& run) { return !run.IsLive(); });
    std::erase_if(calls, [](const Call& call) { return !call.owner.IsAlive(); });
}

bool Scheduler::Call::Matches(const Trackable& who, std::string_view what) const {
    return owner == who.GetHandle() && (what.empty() || name == what);
}

void Scheduler::Schedule(const Trackable& owner, std::string_view name, float delay, float interval,
                         std::function<void()> call) {
    calls.push_back({owner.GetHandle(), std::string(name), Time().Now() + delay, interval, Time().FrameNumber(),
                     std::move(call)});
}

void Scheduler::Cancel(const Trackable& owner, std::string_view name) {
    for (Call& call : calls) {
        if (call.Matches(owner, name)) call.owner = {};
    }
}

bool Scheduler::IsScheduled(const Trackable& owner, std::string_view name) const {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& call) { return call.Matches(owner, name); });
}

void Scheduler::RunDueCall(size_t index) {
    if (calls[index].frame == Time().FrameNumber()) return;
    // Catches up on missed repeats: due at 1.0 with an interval of 0.1, it runs three times at
    // 1.25 and is next due at 1.3. A call that cancels itself stops the loop.
    while (calls[index].owner.IsAlive() && calls[index].due <= Time().Now() + kTimeTolerance) {
        Call& entry = calls[index];
        entry.due += entry.interval;
        // A single call is released before it runs, so it no longer counts as pending and may
        // schedule itself again under the same name.
        if (entry.interval <= 0) entry.owner = {};
        // Moved out, since the call may schedule another and so move the list.
        std::function<void()> call = std::move(entry.call);
        Guarded(call);
        // Put back for the next repeat, by index because `entry` may no longer be valid.
        calls[index].call = std::move(call);
    }
}

}  // namespace spud
