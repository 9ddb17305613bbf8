/*
 * Checks how sequences, which are coroutines run by a component, and named delayed calls keep
 * time, and what ends them. Ticker counts completed waits, so a tick count after a known span
 * shows whether time was lost or a sequence was cut short. Run carries a sequence up to its first
 * wait before it returns, which several tests rely on.
 */
#include "platform/scene/scheduler.h"

#include "platform/core/game_clock.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

struct Ticker : Component {
    int ticks = 0;

    Sequence Tick(Wait wait) {
        co_await wait;
        ++ticks;
    }
    Sequence TickForever(Wait wait) {
        while (true) co_await Tick(wait);
    }
    // The action runs inside the sequence itself, so a test can stop, disable or throw from within
    // the running coroutine. The function is taken by value because a coroutine keeps its own copy
    // of such parameters across waits.
    Sequence DoThenTick(std::function<void()> action) {
        action();
        co_await Tick(NextFrame());
    }
};

class SchedulerTest : public RuntimeTest {
protected:
    Ticker& NewTicker() { return NewObject().Add<Ticker>(); }
};

TEST_F(SchedulerTest, LoopsOfWaitsAndRepeatingCallsKeepTimeAtAnyFrameRate) {
    for (const double rate : {30, 60, 120}) {
        framesPerSecond = rate;
        Ticker& waiting = NewTicker();
        Ticker& called = NewTicker();
        waiting.Run(waiting.TickForever(Seconds(0.07f)));
        called.CallRepeating("tick", 0.5f, 0.01f, [&called] { ++called.ticks; });
        RunFor(7);
        // 7 / 0.07 = 100 holds only if the time left over from one wait counts towards the next.
        // At 30 frames a second, rounding each wait up to whole frames would make it 0.1 seconds
        // and give 70 ticks.
        EXPECT_EQ(waiting.ticks, 100) << rate;
        // The first call comes at 0.5 and 650 more follow in the remaining 6.5 seconds. The
        // interval is shorter than a frame at 30 and 60 frames a second, so one frame has to make
        // several calls.
        EXPECT_EQ(called.ticks, 651) << rate;
    }
}

TEST_F(SchedulerTest, OnlyGameTimeWaitsStandStillWithTheTimeScale) {
    Time().SetScale(0);
    const std::pair<Wait, int> cases[] = {
        {Seconds(0.5f), 0}, {RealSeconds(0.5f), 2}, {NextFrame(), 60}, {EndOfFrame(), 60}};
    for (const auto& [wait, ticks] : cases) {
        Ticker& ticker = NewTicker();
        ticker.Run(ticker.TickForever(wait));
        RunFor(1);
        EXPECT_EQ(ticker.ticks, ticks);
    }
}

TEST_F(SchedulerTest, ASequenceEndsWithItsObjectButNotWithItsComponentDisabled) {
    // The number is the ticks expected after the action. Disabling the component lets the wait
    // finish, while switching the object off ends the sequence for good, even when it is switched
    // on again at once.
    const std::pair<std::function<void(Ticker&)>, int> cases[] = {{[](Ticker& t) { t.SetEnabled(false); }, 1},
                                                                  {[](Ticker& t) { t.StopAllSequences(); }, 0},
                                                                  {[](Ticker& t) {
                                                                       t.Owner().SetActive(false);
                                                                       t.Owner().SetActive(true);
                                                                   },
                                                                   0}};
    for (const auto& row : cases) {
        Ticker& ticker = NewTicker();
        ticker.Run(ticker.DoThenTick([&] { row.first(ticker); }));
        Frames(2);
        EXPECT_EQ(ticker.ticks, row.second);
    }

    Ticker& hidden = NewTicker();
    hidden.Owner().SetActive(false);
    // Creating the sequence must not run its body, and Run on an inactive object must not either,
    // or the action would fail the test.
    hidden.Run(hidden.DoThenTick([] { FAIL(); }));
    Ticker& doomed = NewTicker();
    doomed.Run(doomed.TickForever(NextFrame()));
    Destroy(doomed.Owner());
    Frames(2);
    EXPECT_EQ(Scheduler::Current().SequenceCount(), 0);
}

TEST_F(SchedulerTest, ASequenceMayStartOthersAndFailWithoutHarmingThem) {
    Ticker& ticker = NewTicker();
    const SequenceId stopped = ticker.Run(ticker.Tick(NextFrame()));
    ticker.Run(ticker.DoThenTick([&] {
        for (int i = 0; i < 50; ++i) ticker.Run(ticker.Tick(NextFrame()));
        ticker.Stop(stopped);
        throw std::runtime_error("slip");
    }));
    // The error is already there before any frame has passed, because the action ran within Run.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("slip in Ticker on Object"));
    Frames();
    // Just the 50 started inside the action tick: the stopped one would make it 51, and the one
    // that threw never reaches its own wait.
    EXPECT_EQ(ticker.ticks, 50);
}

TEST_F(SchedulerTest, CallsSurviveDeactivationAndEndWithTheirOwnerOrACancel) {
    Ticker& ticker = NewTicker();
    std::string calls;
    ticker.CallLater("a", 0.1f, [&] { calls += 'a'; });
    ticker.CallLater("b", 0.1f, [&] { calls += 'b'; });
    ticker.CallRepeating("c", 0.2f, 0.2f, [&] { calls += 'c'; });
    ticker.CancelCalls("b");
    ticker.Owner().SetActive(false);
    DestroyAfter(ticker.Owner(), 0.5f);
    RunFor(1);
    // "a" comes at 0.1 and "c" at 0.2 and 0.4; the owner is gone at 0.5, before the call due at
    // 0.6. Switching the owner off earlier stops none of them.
    EXPECT_EQ(calls, "acc");
}

}  // namespace
}  // namespace spud
