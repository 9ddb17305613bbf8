/*
 * Opens two hints on a bare manager and checks which one shows as time passes.
 */
#include "meta/tutorial_manager.h"

#include "support/runtime_test.h"

namespace spud {
namespace {

class TutorialManagerTest : public RuntimeTest {
protected:
    TutorialManagerTest() {
        for (const char* name : {"A", "B"}) hints.Owner().AddChild(name).SetActive(false);
    }

    std::string Shown() const {
        std::string names;
        for (const Object* hint : hints.Owner().Children()) names += hint->IsActive() ? hint->name : "";
        return names;
    }

    TutorialManager& hints = NewObject().Add<TutorialManager>();
};

TEST_F(TutorialManagerTest, ALaterHintClosesTheEarlierAndEndsWithItsTime) {
    hints.OpenTutorial("A", 4, 0);
    // A hint appears on the next frame, not at once, even with no delay.
    EXPECT_EQ(Shown(), "");
    Frames();
    EXPECT_EQ(Shown(), "A");
    RunFor(2);
    hints.OpenTutorial("B", 4, 0);
    EXPECT_EQ(Shown(), "");
    // The first hint's four seconds keep running: B shows at 3.9 and is closed at 4.1, after about
    // two seconds of its own.
    RunFor(1.9);
    EXPECT_EQ(Shown(), "B");
    RunFor(0.2);
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace spud
