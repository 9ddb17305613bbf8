/*
 * Checks what the services report and store around the start of the engine: the test group, the
 * settings file, level progress and the social SDK. Some tests restart the engine with an edited
 * settings file, others add a component and run a few frames. The outcome is read from the stored
 * preferences, the recorded effects and the log.
 */
#include "platform/scene/scene_manager.h"
#include "platform/services/analytics.h"
#include "platform/services/social_sdk.h"
#include "platform/storage/store.h"
#include "services/level_analytics_tracker.h"
#include "services/remote_config_manager.h"
#include "services/social_sdk_initializer.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::ElementsAre;

class AnalyticsRulesTest : public RuntimeTest {
protected:
    // The override has to be in place before the restart, which reads the settings again. The line
    // must occur in the file exactly as given, because replacing at a position that was not found
    // throws.
    void RestartWithSetting(std::string_view line, std::string_view replacement) {
        std::string text = Assets().Read("settings.toml");
        host.assetFolders.overrides["settings.toml"] = text.replace(text.find(line), line.size(), replacement);
        RestartEngine();
    }

    // Subscribes before analytics starts, so that an early update is counted too.
    RemoteConfigManager& StartSwitch() {
        RemoteConfigManager::OnUpdate.Subscribe(*this, [this] { ++updates; });
        Analytics().Initialize();
        return NewObject().Add<RemoteConfigManager>();
    }

    int updates = 0;
};

TEST_F(AnalyticsRulesTest, TheStoredGroupAnswersUntilTheRemoteOneArrives) {
    RestartWithSetting(R"(ab_key = "0")", R"(ab_key = "anything")");
    RemoteConfigManager& config = StartSwitch();
    EXPECT_EQ(config.GetValue(), 0);
    Frames(5);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Prefs().GetInt(kAbGroupKey), 1);

    // Spoils the stored group to show that asking for an area's value writes the remote group
    // back, even when the area has no value and the answer is -1.
    Prefs().SetInt(kAbGroupKey, 0);
    EXPECT_EQ(config.NewAreaValue("Fryer"), -1);
    EXPECT_EQ(Prefs().GetInt(kAbGroupKey), 1);
}

TEST_F(AnalyticsRulesTest, ATestDeployKeepsTheStoredGroup) {
    Prefs().SetInt(kAbGroupKey, 7);
    RemoteConfigManager& config = StartSwitch();
    // Set before the first frame, so no update is raised. The value is 1 while the flag is on,
    // though 7 is stored, and 0 once it is off.
    config.isTestDeploy = true;
    Frames(5);
    EXPECT_EQ(config.GetValue(), 1);
    EXPECT_EQ(updates, 0);
    config.isTestDeploy = false;
    EXPECT_EQ(config.GetValue(), 0);
}

TEST_F(AnalyticsRulesTest, ABadSettingIsRefusedAtTheStartWithItsPlace) {
    EXPECT_THAT(
        [&] { RestartWithSetting("poster_3x4", "no_such_poster"); },
        testing::ThrowsMessage<DataError>(testing::ContainsRegex("settings.toml:[0-9]+: .*no_such_poster")));
}

TEST_F(AnalyticsRulesTest, ALevelIsReportedUnderItsScenesName) {
    Scenes().SetScenes(
        {{{"BonusLevel2Level", [](Scene& scene) { scene.Add("T").Add<LevelAnalyticsTracker>(); }}}});
    Scenes().Load(0);
    Frames(2);
    FindByType<LevelAnalyticsTracker>()->ReportLevelFail();
    EXPECT_THAT(TakeEffects(Effect::Analytics),
                ElementsAre("progression start level_bonus2", "progression fail level_bonus2"));
    EXPECT_EQ(TakeLog().back(), "[GA] progression_fail sent: level_bonus2");
}

TEST_F(AnalyticsRulesTest, TheAppIsActivatedOnlyOnceTheSocialSdkIsUp) {
    // The first start fails and activates nothing, the second initializes and activates, and the
    // third finds the SDK up and only activates. That makes two calls of each kind.
    for (const bool fails : {true, false, false}) {
        Social().failToInitialize = fails;
        NewObject().Add<SocialSdkInitializer>();
        Frames();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Social SDK failed to initialize."));
    EXPECT_THAT(Social().Calls(), ElementsAre("initialize", "initialize", "activate app", "activate app"));
}

}  // namespace
}  // namespace spud
