/*
 * Checks who hears a raised event when handlers are doubled, removed, destroyed, or changed by
 * another handler in the middle of a raise.
 */
#include "platform/core/event.h"

#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::ElementsAre;

struct Listener : Trackable {
    int heard = 0;
    void Hear(int amount) { heard += amount; }
};

using EventTest = RuntimeTest;

TEST_F(EventTest, AdmitsAHandlerTwiceRemovesOneAndDropsTheDestroyed) {
    Event<int> event;
    Listener listener;
    event.Subscribe(listener, &Listener::Hear);
    event.Subscribe(listener, &Listener::Hear);
    {
        const Listener gone;
        event.Subscribe(gone, [](int) { FAIL(); });
    }
    event.Raise(1);
    event.Unsubscribe(listener, &Listener::Hear);
    event.Raise(10);
    // Two handlers hear the 1 and the one that is left hears the 10: 1 + 1 + 10 = 12.
    EXPECT_EQ(listener.heard, 12);
}

TEST_F(EventTest, ARaiseCallsInOrderThoseSubscribedWhenItBegan) {
    Event<> event;
    std::string calls;
    Subscription second{};
    event.Subscribe(*this, [&] {
        calls += 'a';
        event.Unsubscribe(second);
        event.Subscribe(*this, [&] { calls += 'c'; });
        throw std::runtime_error("slip");
    });
    second = event.Subscribe(*this, [&] { calls += 'b'; });
    event.Raise();
    event.Raise();
    // The first raise still calls 'b', removed while it ran, but not the new 'c'. The second calls
    // 'a' and that 'c', but not the 'c' just added. A throwing handler does not stop those after
    // it.
    EXPECT_EQ(calls, "abac");
    EXPECT_THAT(TakeErrors(), ElementsAre("slip", "slip"));
}

}  // namespace
}  // namespace spud
