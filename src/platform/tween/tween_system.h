#pragma once

#include <deque>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/tween/tween_state.h"

namespace spud {

/// Owns and plays the tweens. Game code uses it through Tween.
class TweenSystem : public Ambient<TweenSystem> {
public:
    TweenState& Start(TweenState::Kind kind, Handle target, float seconds);
    /// Null unless that tween is still playing.
    TweenState* Find(uint32_t index, uint64_t generation);
    /// Hands `step` over to `timeline`, to begin that many seconds into it.
    void Adopt(TweenState& timeline, TweenState& step, float startsAt);
    static void Kill(TweenState& tween);
    /// Spares the tweens that kill callbacks start meanwhile.
    void KillIf(const std::function<bool(const TweenState&)>& matches);
    int Count() const;

    void Step();

private:
    void Seek(TweenState& tween, double time);
    void Show(TweenState& tween, float progress);
    void SeekSteps(TweenState& timeline, double time, bool backwards);
    static void RewindSteps(TweenState& timeline);
    static void Rewind(TweenState& step);
    void Complete(TweenState& tween, double lateBy);
    void ReleaseEnded();
    void Release(TweenState& tween);

    std::deque<TweenState> pool;  ///< a deque, since a callback may start tweens while its own is in use
    std::vector<TweenState*> spare;
    std::vector<TweenState*> playing;  ///< in the order started; null where a timeline has taken one over
    double headStart = 0;              ///< seconds that a tween started just now has already missed
};

}  // namespace spud
