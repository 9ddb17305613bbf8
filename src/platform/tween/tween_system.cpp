/*
 * Keeps tweens in reusable slots and moves them on once a frame. Step adds the frame's time to the
 * tweens in `playing` and has Seek bring each to its new time; Seek walks through finished plays,
 * Show writes a value or, for a timeline, seeks its steps, and Complete runs the callback. Steps
 * leave `playing` when adopted and are then driven by their timeline. Killing or completing only
 * sets flags: slots are freed at the end of Step, so the tween whose callback is running keeps its
 * slot meanwhile.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/game_clock.h"
#include "platform/core/log.h"

namespace spud {
namespace {

/// Counts through the whole process, so that a handle left over from an earlier game matches nothing.
uint64_t lastGeneration = 0;

bool RunsBackwards(const TweenState& tween) { return tween.loop == Loop::Yoyo && (tween.play & 1); }

}  // namespace

// Takes a free slot or adds one, and stamps it with a new generation, so handles to the slot's
// earlier tween no longer match. A negative length becomes 0.
TweenState& TweenSystem::Start(TweenState::Kind kind, Handle target, float seconds) {
    if (spare.empty()) {
        spare.push_back(&pool.emplace_back());
        pool.back().index = static_cast<uint32_t>(pool.size() - 1);
    }
    TweenState& tween = *spare.back();
    spare.pop_back();
    tween.generation = ++lastGeneration;
    tween.kind = kind;
    tween.target = tween.owner = target;
    tween.duration = seconds > 0 ? seconds : 0;
    tween.elapsed = headStart;
    playing.push_back(&tween);
    return tween;
}

TweenState* TweenSystem::Find(uint32_t index, uint64_t generation) {
    if (index >= pool.size()) return nullptr;
    TweenState& tween = pool[index];
    return tween.generation == generation && tween.IsPlaying() ? &tween : nullptr;
}

// The step's place in `playing` is nulled, not erased, because Step may be walking the list by
// index; ReleaseEnded closes the gap. A timeline lasts until its latest step ends: a step of 2
// seconds placed at 1 stretches a timeline of 2.5 to 3.
void TweenSystem::Adopt(TweenState& timeline, TweenState& step, float startsAt) {
    if (timeline.kind != TweenState::Kind::Timeline) throw std::logic_error("Only a timeline takes steps");
    if (step.timeline || &step == &timeline) throw std::logic_error("A tween can be a step only once");
    *std::find(playing.rbegin(), playing.rend(), &step) = nullptr;
    step.timeline = &timeline;
    step.startsAt = startsAt;
    step.previous = std::exchange(timeline.lastStep, &step);
    (step.previous ? step.previous->next : timeline.firstStep) = &step;
    timeline.duration = std::max(timeline.duration, startsAt + step.Length());
}

void TweenSystem::Kill(TweenState& tween) {
    // The flag is set before any callback runs, so an onKill that kills the same tween again
    // returns here.
    if (std::exchange(tween.ended, true)) return;
    for (TweenState* step = tween.firstStep; step; step = step->next) Kill(*step);
    if (tween.onKill && !tween.done && tween.owner.IsAlive()) Guarded(tween.onKill);
}

void TweenSystem::KillIf(const std::function<bool(const TweenState&)>& matches) {
    const uint64_t newest = lastGeneration;
    for (size_t i = 0; i < pool.size(); ++i) {
        TweenState& tween = pool[i];
        if (tween.generation != 0 && tween.generation <= newest && matches(tween)) Kill(tween);
    }
}

int TweenSystem::Count() const {
    const auto plays = [](const TweenState* tween) { return tween && tween->IsPlaying(); };
    return static_cast<int>(std::count_if(playing.begin(), playing.end(), plays));
}

void TweenSystem::Step() {
    const double delta = Time().Delta();
    const double unscaledDelta = Time().UnscaledDelta();
    bool anyEnded = false;
    // What a callback starts waits for the next frame, so that a chain of instant tweens cannot hang this one.
    const size_t count = playing.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState* tween = playing[i];
        if (tween) Seek(*tween, tween->elapsed += tween->unscaled ? unscaledDelta : delta);
        anyEnded |= !tween || tween->ended;
    }
    if (anyEnded) ReleaseEnded();
}

/// Brings a tween to `time` seconds after its start, through the ends of any plays on the way.
void TweenSystem::Seek(TweenState& tween, double time) {
    if (tween.IsOrphaned()) Kill(tween);
    time -= tween.delay;
    if (tween.ended || time < -kTimeTolerance) return;
    if (!tween.begun) tween.ReadStart();
    tween.underWay = true;

    // With a duration of 1 and 3 plays, a first step at 2.3 passes two ends and leaves play at 2
    // and intoPlay at 0.3.
    double intoPlay = time - double{tween.duration} * tween.play;
    while (intoPlay >= tween.duration - kTimeTolerance) {
        intoPlay -= tween.duration;
        const bool isLast = tween.play + 1 == tween.plays;
        const bool isInstant = tween.duration <= kTimeTolerance;
        // A plain tween with a length skips the ends of its middle plays, since its next value
        // overwrites them. A timeline shows them, so that its steps complete and their callbacks
        // run even in a long frame.
        if (isLast || isInstant || tween.firstStep) Show(tween, 1);
        if (tween.ended) return;
        if (isLast) return Complete(tween, intoPlay);
        if (tween.loop == Loop::Restart) RewindSteps(tween);
        ++tween.play;
        // An endless loop of no length plays once a frame.
        if (isInstant && tween.plays == kForever) return;
    }
    Show(tween, static_cast<float>(intoPlay) / tween.duration);
}

void TweenSystem::Show(TweenState& tween, float progress) {
    const bool backwards = RunsBackwards(tween);
    if (backwards) progress = 1 - progress;
    if (tween.firstStep) {
        SeekSteps(tween, double{Eased(tween.ease, progress)} * tween.duration, backwards);
    } else {
        tween.Write(progress);
    }
    if (tween.onStep && !tween.ended) Guarded(tween.onStep);
}

void TweenSystem::SeekSteps(TweenState& timeline, double time, bool backwards) {
    if (!backwards) {
        for (TweenState* step = timeline.firstStep; step; step = step->next) {
            // At the very end every step completes, however the float lengths have added up.
            const double intoStep = time - step->startsAt;
            if (!step->done)
                Seek(*step, time < timeline.duration ? intoStep : std::max<double>(intoStep, step->Length()));
        }
        return;
    }
    // Going backwards, steps that lie after this time are put back, those under way are sought
    // again, and those that ended before it are left alone.
    for (TweenState* step = timeline.lastStep; step; step = step->previous) {
        const double intoStep = time - step->startsAt;
        if (intoStep <= step->delay) {
            Rewind(*step);
        } else if (intoStep < step->Length() - kTimeTolerance) {
            step->done = false;
            // With a delay of 0.5 and a duration of 1, 2.2 seconds into the step is 1.7 / 1, so
            // play is 1.
            step->play = static_cast<int>((intoStep - step->delay) / step->duration);
            Seek(*step, intoStep);
        }
    }
}

/// Puts back the values that a timeline's steps began with, the last step first.
void TweenSystem::RewindSteps(TweenState& timeline) {
    // If one step moved a value from 0 to 1 and the next from 1 to 2, this order writes 1 and then
    // 0; the other would leave 1.
    for (TweenState* step = timeline.lastStep; step; step = step->previous) Rewind(*step);
}

void TweenSystem::Rewind(TweenState& step) {
    RewindSteps(step);
    // `begun` stays set, so the start value is not read again and each loop leaves from the same
    // place.
    if (std::exchange(step.underWay, false) && step.IsPlaying()) step.Write(0);
    step.done = false;
    step.play = 0;
}

void TweenSystem::Complete(TweenState& tween, double lateBy) {
    tween.done = true;
    // A step is done but not ended, since its timeline may rewind it and play it again.
    tween.ended = !tween.timeline;
    if (!tween.onComplete) return;
    // What this one overran goes to those it starts, or a chain would run slower at a low frame rate.
    headStart = std::clamp(lateBy, 0.0, double{tween.unscaled ? Time().UnscaledDelta() : Time().Delta()});
    Guarded(tween.onComplete);
    headStart = 0;
}

void TweenSystem::ReleaseEnded() {
    size_t kept = 0;
    for (TweenState* tween : playing) {
        if (tween && tween->ended) {
            Release(*tween);
        } else if (tween) {
            // The order is kept, since it decides which of two tweens on a value writes last.
            playing[kept++] = tween;
        }
    }
    playing.resize(kept);
}

void TweenSystem::Release(TweenState& tween) {
    // The next step is read before the release wipes the link to it.
    for (TweenState* step = tween.firstStep; step;) Release(*std::exchange(step, step->next));
    tween = TweenState{.index = tween.index};
    spare.push_back(&tween);
}

}  // namespace spud
