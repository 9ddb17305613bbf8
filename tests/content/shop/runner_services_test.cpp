/*
 * Covers the services around a runner level: the gem wallet and its number format, the buttons
 * shown at a level's start, and the music. The gem tests pay through the wallet and compare the
 * stored balance before and after the gems have flown. The button tests store a level index, load
 * a scene and look at which objects are active, because the index and not the scene decides what
 * is shown.
 */
#include "economy/gem_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "platform/tween/tween.h"
#include "platform/ui/widget.h"
#include "runner/level_buttons.h"
#include "runner/level_manager.h"
#include "runner/runner_music.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

namespace spud {
namespace {

TEST(GemFormat, IsCompact) {
    // The unit is chosen before rounding: 999.5 is below 1000 and becomes "1000" without a letter,
    // and 999999 is divided to 999.999 and shown as "1000.00K", not as 1.00M. An amount of 1e12
    // gives "0", and negative amounts are not shortened.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},           {999.5f, "1000"}, {1000, "1.00K"}, {999999, "1000.00K"},
        {1234567, "1.23M"}, {1e9f, "1.00G"},  {1e12f, "0"},    {-1500, "-1500"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(GemManager::PrettyCurrency(amount, ""), text);
}

class GemWalletTest : public GameTest {
protected:
    void SetUp() override { Boot(); }
    static GemManager& Wallet() { return *GemManager::Instance(); }
    // The fallback of -1 keeps a missing key apart from an empty wallet.
    static float Stored() { return Prefs().GetFloat("Gem", -1); }
};

TEST_F(GemWalletTest, EveryPathPaysInFull) {
    const struct {
        int count;
        bool isUI, isRandom;
        int value;
        // The rise of the stored balance right after the call, and after the gems have landed.
        float atOnce, inAll;
    } cases[] = {{4, true, false, 3, 0, 4},
                 {14, false, true, 0, 1, 14},
                 {2, false, false, 3, 0, 6},
                 {50, true, false, 0, 0, 50},
                 {0, false, true, 0, 0, 0}};
    const size_t icons = Wallet().currencyList.size();
    for (const auto& payment : cases) {
        const float before = Stored();
        Wallet().CreateCurrency(payment.count, true, {1, 1, 5}, payment.isUI, payment.isRandom, payment.value);
        EXPECT_EQ(Stored() - before, payment.atOnce);
        RunFor(2.2);
        EXPECT_EQ(Stored() - before, payment.inAll);
        // The icons used for a payment must be back in the list when it is over, neither lost nor
        // added.
        EXPECT_EQ(Wallet().currencyList.size(), icons);
    }
    // The sum of all the payments: 4 + 14 + 6 + 50 + 0.
    EXPECT_EQ(TextOf("GemCounter"), "74");
}

TEST_F(GemWalletTest, GemsInTheAirAreCreditedExactlyOnce) {
    // Three ways to cut the flight short: a change of level, the end of every tween, and a restart
    // of the game.
    const std::function<void()> interruptions[] = {[&] { Enter(kFirstLevelBuildIndex); }, Tween::KillAll,
                                                   [&] { Reopen(); }};
    float expected = 0;
    for (const auto& interrupt : interruptions) {
        // The wallet is fetched anew in each pass, so no reference is kept across a restart.
        Wallet().CreateCurrency(5, false, {500, 500, 0}, true, false, 0);
        RunFor(0.3);
        // After 0.3 seconds the gems are still on their way and nothing has been stored, so the
        // interruption really hits an open payment.
        ASSERT_EQ(Stored(), expected);
        interrupt();
        RunFor(2);
        // The expected sum grows inside the check, to 5, 10 and 15. A lost payment would fall
        // short and a double one would overshoot.
        EXPECT_EQ(Stored(), expected += 5);
    }
}

class LevelButtonsTest : public GameTest {
protected:
    void BootAtLevel(int level) {
        // Levels count from 1 and the first has the first level's build index, so level 3 is
        // stored as that index plus 2. It must be stored before the boot.
        LM::StoreIndex(kFirstLevelBuildIndex + level - 1);
        Boot();
    }
    static bool Shows(std::string_view name) { return Get(name).IsActive(); }
};

TEST_F(LevelButtonsTest, TheRestaurantWaitsUntilLevelThree) {
    BootAtLevel(2);
    EXPECT_FALSE(Shows("RestaurantButton"));
    EXPECT_TRUE(Shows("RestaurantWaiting"));
    EXPECT_EQ(TextOf("RestaurantWaiting"), "Unlock at\nLevel 3");
}

TEST_F(LevelButtonsTest, TheRestaurantButtonPointsAtItselfOnlyUntilItIsUsed) {
    BootAtLevel(3);
    RunFor(1);
    EXPECT_FALSE(Shows("RestaurantWaiting"));
    EXPECT_TRUE(Shows("ExclamationMark") && Shows("RestaurantButton/Hand"));
    // The reference is used through several scene changes, so the audio source has to outlive the
    // scene it was found in.
    const AudioSource& music = *BackgroundSoundCheckForPotato::Instance()->backgroundPotatoSound;
    EXPECT_TRUE(music.IsPlaying());

    Tap("RestaurantButton");
    RunFor(1);
    EXPECT_EQ(Scenes().ActiveIndex(), kRestaurantBuildIndex);
    EXPECT_FALSE(music.IsPlaying());

    Enter(kFirstLevelBuildIndex + 2);
    EXPECT_TRUE(Shows("RestaurantButton/Face/Icon"));
    EXPECT_FALSE(Shows("RestaurantButton/ExclamationMark") || Shows("RestaurantButton/Hand") ||
                 Shows("Restaurant/Sunburst"));
    EXPECT_TRUE(music.IsPlaying());
    Reopen();
    // The exclamation mark stays away for good after the first use. The hand and the sunburst are
    // hidden for the session only and return with a restart.
    EXPECT_FALSE(Shows("RestaurantButton/ExclamationMark"));
    EXPECT_TRUE(Shows("RestaurantButton/Hand") && Shows("Restaurant/Sunburst")) << "only a press hides them";
}

TEST_F(LevelButtonsTest, TheRestaurantButtonFollowsTheLevelInOrdinaryAndBonusLevels) {
    struct Case {
        int level;
        bool bonus, button, shakes, waiting;
    };
    // The restaurant opens at level 3. Before it a bonus level leaves the lock as the buttons were restored.
    const Case cases[] = {{2, false, false, false, true}, {3, false, true, true, false},
                          {4, false, true, false, false}, {2, true, false, false, true},
                          {3, true, true, true, false},   {4, true, false, false, false}};
    BootAtLevel(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.bonus ? " bonus" : ""));
        LM::StoreIndex(kFirstLevelBuildIndex + c.level - 1);
        if (c.bonus) {
            Scenes().Load(kBonusSceneName);
        } else {
            // Ordinary cases load the same scene whatever the level, so only the stored index can
            // make the buttons differ.
            Scenes().Load(kFirstLevelBuildIndex);
        }
        // The movement is read from the button's parent. Its x is followed for 90 frames, and a
        // spread of more than 90 units counts as shaking, which only level 3 may show.
        const Widget& button = *Get("RestaurantButton").Parent()->Get<Widget>();
        // Starting from opposite infinities lets the first frame set both limits.
        float least = kInfinity, most = -kInfinity;
        for (int frame = 0; frame < 90; ++frame) {
            Frames();
            least = std::min(least, button.AnchoredPosition().x);
            most = std::max(most, button.AnchoredPosition().x);
        }
        EXPECT_EQ(Shows("RestaurantButton"), c.button);
        EXPECT_EQ(most - least > 90, c.shakes);
        EXPECT_EQ(Shows("RestaurantWaiting"), c.waiting);
    }
}

TEST_F(LevelButtonsTest, ALateBonusLevelShowsNeitherTheRestaurantNorItsLock) {
    BootAtLevel(5);
    Scenes().Load(kBonusSceneName);
    RunFor(1);
    EXPECT_FALSE(Shows("RestaurantButton") || Shows("RestaurantWaiting"));
    EXPECT_TRUE(Shows("ShopButton"));
}

TEST_F(LevelButtonsTest, TheSettingsWindowCoversTheRestaurantButton) {
    BootAtLevel(4);
    finger->Tap(*FindByTag("SettingsButton"));
    RunFor(0.5);
    EXPECT_FALSE(Shows("ShopButton"));
    EXPECT_THROW(Tap("RestaurantButton"), PlayError);
}

TEST_F(LevelButtonsTest, ButtonsComeBackAsTheFirstCloseFoundThem) {
    BootAtLevel(4);
    OpenCloseCheckForPotatoLevelUIs& buttons = *OpenCloseCheckForPotatoLevelUIs::Find();
    buttons.CloseAllClickableUIs();
    // The second close finds everything hidden already. If it recorded that state, opening would
    // bring nothing back.
    buttons.CloseAllClickableUIs();
    EXPECT_FALSE(Shows("ShopButton") || FindByTag("SettingsButton"));
    buttons.OpenAllClickableUIs();
    EXPECT_TRUE(Shows("ShopButton") && FindByTag("SettingsButton"));
    EXPECT_FALSE(Shows("RestaurantWaiting"));

    buttons.CloseAllClickableUIs();
    // Switched on while the buttons are closed. Opening must restore what was hidden without
    // switching off what has appeared since.
    Get("RestaurantWaiting").SetActive(true);
    buttons.OpenAllClickableUIs();
    EXPECT_TRUE(Shows("RestaurantWaiting"));
}

}  // namespace
}  // namespace spud
