/*
 * Works the developer console as a tester would, by tapping and typing in the booted game, and
 * checks its effect on the store, the clock and the scenes. Stored values are also read back
 * through a restart, since the controls must show them again. The level jump and the error box get
 * input that is invalid or far too long.
 */
#include "services/developer_console.h"

#include "economy/money_manager.h"
#include "platform/core/game_clock.h"
#include "platform/core/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "services/billboard_pool.h"
#include "support/game_test.h"

namespace spud {
namespace {

class DeveloperConsoleTest : public GameTest {
protected:
    static UAConsoleManager& Console() { return *FindByType<UAConsoleManager>(); }

    void BootAndOpen() {
        Boot();
        Tap("ConsoleButton");
        RunFor(0.5);
    }

    // Empties the field first, so that a rejected entry from the last call does not end up in
    // front of the new one. The tap gives the field the typing, and the frame between lets the
    // text arrive before the button reads it.
    void JumpTo(std::string_view typed) {
        Console().levelInput->SetText({});
        Tap("LevelInput");
        Input().Type(typed);
        Frames();
        Tap("LoadLevelButton");
        Frames(2);
    }
};

TEST_F(DeveloperConsoleTest, ControlsWriteTheStoreAndAreSetFromItAfterARestart) {
    BootAndOpen();
    EXPECT_NEAR(std::stoi(TextOf("FpsText")), 60, 1);
    Tap("SetMoneyButton");
    EXPECT_EQ(MoneyManager::Instance()->money, 1000);
    Tap("NoAdToggle");
    Tap("GroupDropDown");
    Tap("B Test");
    EXPECT_EQ(Prefs().GetInt("noADToggle"), 1);
    EXPECT_EQ(Prefs().GetInt("A/B Scene"), 1);
    Console().slider->SetValue(2);
    EXPECT_EQ(Time().Scale(), 2);

    Reopen();
    EXPECT_EQ(Time().Scale(), 2);
    EXPECT_EQ(TextOf("SpeedValue"), "2");
    EXPECT_TRUE(Console().noAdToggle->IsOn());
    EXPECT_FALSE(Console().panel->IsActive());
}

TEST_F(DeveloperConsoleTest, AStoredSpeedIsKeptToTheSlidersRange) {
    // Stored values outside 0.5 to 5 are pulled to the nearer end: 0 becomes 0.5 and 50 becomes 5.
    // The value must be stored before Boot, which applies it.
    for (const auto& [stored, shown] : {std::pair{0.0f, "0.5"}, {50.0f, "5"}, {0.5f, "0.5"}}) {
        RestartEngine();
        Prefs().SetFloat("GameSpeed", stored);
        Boot();
        EXPECT_EQ(TextOf("SpeedValue"), shown);
        EXPECT_EQ(Time().Scale(), std::stof(shown));
    }
}

TEST_F(DeveloperConsoleTest, TheLevelJumpSavesTheBillboardsAndRefusesAllButWholeNumbers) {
    BootAndOpen();
    const Ref<Object> anchor = NewObject("ads");
    BillboardPool::Instance()->SetPos(*anchor, 0, 0);
    ASSERT_EQ(anchor->ChildCount(), 1);
    // Covers empty text, a word, a fraction and a number too large for an int. The last is the
    // largest int, which has no room for the 1 that a jump adds: typing 5 stores 6.
    for (const char* typed : {"", "two", "2.5", "99999999999", "2147483647"}) {
        SCOPED_TRACE(typed);
        JumpTo(typed);
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_THAT(TextOf("ErrorText"), testing::HasSubstr('"' + std::string(typed) + '"'));
        EXPECT_EQ(Prefs().GetInt("Level_V102"), 3);
        // The anchor belongs to the loaded scene, so its survival shows that the refused jump
        // loaded nothing.
        ASSERT_TRUE(anchor);
    }

    const Ref<Object> billboard = anchor->Child(0);
    JumpTo("5");
    EXPECT_EQ(Prefs().GetInt("Level_V102"), 6);
    EXPECT_EQ(Scenes().ActiveIndex(), std::min(6, Scenes().BuildOrderCount() - 1));
    // The anchor goes with the old scene, but the billboard it had borrowed is taken back first
    // and lives on.
    EXPECT_FALSE(anchor);
    EXPECT_TRUE(billboard);
}

TEST_F(DeveloperConsoleTest, AFloodOfErrorsStaysInItsBoxWithTheNewestKept) {
    BootAndOpen();
    // The letters çğü take two bytes each in UTF-8, so the byte limit is tested on text where
    // bytes and characters differ.
    for (int i = 0; i < 200; ++i) Log(LogLevel::Error, "Something broke çğü ", "Path/Of/Object");
    Log(LogLevel::Exception, "Last", "Here");
    LogWarning("Only a warning");
    TakeErrors();

    const Text& text = *Console().errorText;
    // Message and path are joined without a separator, the newest entry comes last, and the
    // warning is left out.
    EXPECT_THAT(text.GetText(), testing::EndsWith("ObjectLastHere"));
    EXPECT_LE(text.GetText().size(), UAConsoleManager::kMaxErrorBytes);
    const Vec2 room = RectOf(text.Owner()).Size();
    EXPECT_LE(text.MeasuredSize().x, room.x + 1);
    EXPECT_LE(text.MeasuredSize().y, room.y + 1);
}

}  // namespace
}  // namespace spud
