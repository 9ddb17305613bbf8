/*
 * Works the settings window by taps in the booted game: its switches, its hold on the run while
 * open, and its social links. A switch is checked in the drawn knob and in the stored preference,
 * and the music switch also in the audio source. Reopening the game between checks shows which
 * choices last.
 */
#include "platform/audio/audio_source.h"
#include "platform/storage/store.h"
#include "runner/run_manager.h"
#include "runner/runner_music.h"
#include "services/social_media_manager.h"
#include "shell/button_holders.h"
#include "support/game_test.h"

namespace spud {
namespace {

using testing::ElementsAre;

class SettingsPanelTest : public GameTest {
protected:
    void Open() {
        Tap("SettingsButton");
        RunFor(0.5);
    }

    // The side of the knob is the answer: a local x above zero means on. Each call also checks
    // that the lit part agrees with the knob, so it is an assertion as well as a query.
    static bool LooksOn(const std::string& name) {
        const bool knobOnRight = Get(name + "ButtonLock/Handle").LocalPosition().x > 0;
        EXPECT_EQ(Get(name + "ButtonLock/On").IsActive(), knobOnRight) << name;
        return knobOnRight;
    }

    static bool MusicPlays() {
        return BackgroundSoundCheckForPotato::Instance()->backgroundPotatoSound->IsEnabled();
    }
};

TEST_F(SettingsPanelTest, SwitchesStartOnAndKeepWhatThePlayerChose) {
    Boot();
    Open();
    for (const std::string name : {"Music", "Sound", "Vibration"})
        EXPECT_EQ(Prefs().GetInt("settings_" + name), 1);
    // Music has to come last, because each pass begins by expecting the music to play. With Music
    // first, the Sound pass would already fail.
    for (const std::string name : {"Sound", "Vibration", "Music"}) {
        EXPECT_TRUE(LooksOn(name) && MusicPlays());
        Tap("Window/" + name);
        RunFor(0.3);
        EXPECT_FALSE(LooksOn(name));
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(Prefs().GetInt("settings_" + name, -1), 0);
    }
    EXPECT_FALSE(MusicPlays());

    Reopen();
    Open();
    EXPECT_FALSE(LooksOn("Music") || MusicPlays());
    Tap("Window/Music");
    RunFor(0.3);
    EXPECT_TRUE(LooksOn("Music") && MusicPlays());
    EXPECT_FALSE(LooksOn("Sound"));
}

TEST_F(SettingsPanelTest, TheWindowTakesTheTouchesAndHoldsTheRunUntilItIsClosed) {
    Boot();
    const GManager& run = *GManager::Instance();
    const Object& shopButton = *ShopCanvasComponents::Find()->shopButton;
    // The same point serves twice: with the window open the tap must not start the run, and once
    // the window is closed it must.
    const auto tapBelowTheWindow = [this] {
        Press({540, 200});
        Release();
    };
    Open();
    tapBelowTheWindow();
    EXPECT_FALSE(run.isGameStarted || shopButton.IsActive());
    Tap("SettingsUi/Window/CloseButton");
    EXPECT_TRUE(shopButton.IsActive());

    tapBelowTheWindow();
    RunFor(0.3);
    Open();
    const Vec3 held = run.Player->Position();
    RunFor(1);
    // An open window holds the player in place for a whole second, while after closing 0.3 seconds
    // are enough to move more than one unit along z.
    EXPECT_THAT(run.Player->Position(), IsNear(held));
    Tap("SettingsUi/Window/CloseButton");
    RunFor(0.3);
    EXPECT_GT(run.Player->Position().z, held.z + 1);
    // Closing the window during a run must not bring the shop button back, unlike the close before
    // the run.
    EXPECT_FALSE(shopButton.IsActive());
}

TEST_F(SettingsPanelTest, SocialButtonsTryTheAppAndThenTheWeb) {
    Boot();
    Open();
    const SocialMediaManager& social = *FindByType<SocialMediaManager>();
    // The loop pairs names with links by position, so the order of the names must match the list,
    // and a shorter list has to stop the test here.
    ASSERT_EQ(social.links.size(), 4u);
    int index = 0;
    for (const char* name : {"YouTube", "TikTok", "LinkedIn", "Instagram"}) {
        const SocialLink& link = social.links[index++];
        host.unopenableLinks = {};
        Tap(name);
        // The first tap found nothing blocked and opened the app link alone. Now the app link is
        // refused, so the second tap tries it again and falls back to the web, which gives app,
        // app, web in all.
        host.unopenableLinks = link.app;
        Tap(name);
        EXPECT_THAT(TakeEffects(Effect::Link), ElementsAre(link.app, link.app, link.web));
    }
    // Empties the log, so that the next check sees only the message about the unknown platform.
    TakeLog();
    social.OpenSocialMedia("Pigeon");
    EXPECT_THAT(TakeLog(), ElementsAre("Bilinmeyen sosyal medya platformu: Pigeon"));
    EXPECT_THAT(TakeEffects(Effect::Link), ElementsAre());
}

}  // namespace
}  // namespace spud
