/*
 * Checks the restaurant's task board from counting to claiming: missions come in batches of three,
 * each has a reward, and a finished batch adds a gift before the next begins. Most tests swap in a
 * board with known missions, report progress, press the claim buttons and compare texts, balances
 * and stored counts. Those counts and the start of the current batch live in the store under keys
 * with the restaurant's suffix, so they outlast the scene. The last tests feed the board damaged
 * keys and let the autopilot play a batch.
 */
#include "content/restaurant/rewards/task_board.h"

#include "economy/balances.h"
#include "economy/gem_manager.h"
#include "economy/pack_money_manager.h"
#include "meta/daily_task_manager.h"
#include "platform/storage/store.h"
#include "platform/ui/image.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/scene_query.h"
#include "shell/scene_names.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class TaskBoardTest : public RestaurantTest {
protected:
    // The suffix turns "openTableCount" into "openTableCountChickenRestaurant".
    static std::string Key(const std::string& word) { return word + "ChickenRestaurant"; }
    static float Gems() { return GemManager::Instance()->currencyAmount; }
    static DailyTaskManagerChickenRestaurant& Board() { return *Registry().dailyTaskManagerChickenRestaurant; }

    /// Puts a board with these missions in place of the restaurant's own.
    template <class Kind = DailyTaskManagerChickenRestaurant>
    Kind& Replace(const std::vector<MissionBase>& missions, bool repeats = true) {
        // The parent is fetched first, because the old board is gone after the destroy and the
        // frame that follows it.
        const Ref<Object> hud = Get("TaskBoard").Parent();
        Destroy(Get("TaskBoard"));
        Frames();
        // The parent stays off while the new board is put together, so the board comes alive only
        // when its missions and registry entries are set.
        hud->SetActive(false);
        Object& root = AddTaskWidgets(*hud);
        auto& board = root.Add<Kind>();
        board.missions = missions;
        board.tasksAreRepetitive = repeats;
        // The registry holds the base type, so a derived board is looked up through its base.
        Registry().dailyTaskManagerChickenRestaurant = root.Get<DailyTaskManagerChickenRestaurant>();
        Registry().taskUI = root.Find("OpenDailyTask");
        hud->SetActive(true);
        Frames();
        return board;
    }
    void OpenPanel() {
        Tap("OpenDailyTask");
        RunFor(0.7);
    }
    void Claim(const std::string& row) { Tap(row + "/CollectRewardBtn/ClaimButton"); }
    static bool CanClaim(const std::string& row) {
        return IsPressableButton(Get(row + "/CollectRewardBtn/ClaimButton"));
    }
    // The gift comes last, because it can be claimed only after the three missions have been.
    void ClaimBatch() {
        for (const char* row : {"Task", "Task_1", "Task_2", "CompleteTask"}) Claim(row);
    }

    // Each entry holds a kind, a target and a reward, and three of them make a batch. The fraction
    // in 10.9 shows how payouts are rounded.
    const std::vector<MissionBase> twoBatches{{Missions::SellBucket, 5, 10.9f}, {Missions::EarnMoney, 20, 7},
                                              {Missions::SellBucket, 8, 3},     {Missions::OpenTable, 2, 40},
                                              {Missions::CleanTable, 1, 1},     {Missions::SellBucket, 1, 1}};
};

TEST_F(TaskBoardTest, ABatchIsCountedClaimedAndFollowedByTheNext) {
    Open();
    Replace(twoBatches);
    // Neither kind is in the first batch. Cleaning is not counted until it is on show, whereas
    // opened tables are, which decides how the second batch starts.
    ReportTask(Missions::CleanTable);
    ReportTask(Missions::OpenTable, 2);
    // Nine sales serve both sale missions, with targets 5 and 8, and the text stops at the target.
    ReportTask(Missions::SellBucket, 9);
    EXPECT_EQ(TextOf("OpenDailyTask/TaskText"), "Sell 5 Bucket");
    EXPECT_EQ(TextOf("OpenDailyTask/Bar/Text"), "5 / 5");
    EXPECT_TRUE(RunUntil([] { return Get("OpenDailyTask/Notification").IsActive(); }, 5.1));

    OpenPanel();
    EXPECT_FALSE(Get("PlayButton").IsActive());
    EXPECT_FALSE(CanClaim("Task_1") || CanClaim("CompleteTask"));
    const float money = MoneyBalance::Get();
    // Claims the third mission first; the button outside keeps showing the first one, since that
    // is still unclaimed.
    Claim("Task_2");
    EXPECT_EQ(TextOf("OpenDailyTask/TaskText"), "Sell 5 Bucket");
    Claim("Task");
    // A second collection must pay nothing: 10.9 and 3 bring 13, with the fraction dropped.
    Board().CollectTask1();
    RunFor(1);
    EXPECT_EQ(MoneyBalance::Get() - money, 13);
    EXPECT_EQ(TextOf("CompleteTask/Bar/Text"), "2 / 3");

    // Neither those payouts nor a charge count as earned.
    PackMoneyManager::Instance()->IncreaseMoneyAndWrite(-5, false);
    PackMoneyManager::Instance()->IncreaseMoneyAndWrite(15, false);
    RunFor(0.3);
    EXPECT_EQ(TextOf("Task_1/Bar/Text"), "15 / 20");
    EXPECT_FLOAT_EQ(Get("Task_1/Bar/FinishBar").Get<Image>()->FillAmount(), 0.75f);
    ReportTask(Missions::EarnMoney, 5);
    Claim("Task_1");
    EXPECT_EQ(TextOf("OpenDailyTask/TaskText"), "Collect Big Gift");

    const float gems = Gems();
    Claim("CompleteTask");
    Board().CollectCompletedTask();
    RunFor(1);
    EXPECT_EQ(Gems() - gems, 5);
    // The two tables reported at the start already meet this target, while the sales began again
    // from zero with the new batch.
    EXPECT_TRUE(CanClaim("Task"));
    EXPECT_EQ(TextOf("Task/CollectRewardBtn/ClaimButton/GiftValueText"), "40");
    EXPECT_EQ(TextOf("Task_1/Bar/Text"), "0 / 1");
    EXPECT_EQ(TextOf("Task_2/Bar/Text"), "0 / 1");

    ReportTask(Missions::CleanTable);
    ReportTask(Missions::SellBucket);
    ClaimBatch();
    EXPECT_EQ(TextOf("Task/Bar/Text"), "0 / 5");
    // The default of -1 tells a stored 0 from a missing key. After the last batch the board goes
    // back to its first, and the count of opened tables stays at 2.
    EXPECT_EQ(Prefs().GetInt(Key("lastCompletedIndex"), -1), 0);
    EXPECT_EQ(Prefs().GetFloat(Key("openTableCount")), 2);
    Tap("CloseDailyTask");
    EXPECT_TRUE(Get("PlayButton").IsActive() && Get("OpenDailyTask").IsActive());
}

TEST_F(TaskBoardTest, TheTwinPaysGemsDrawsOnlyWithItsButtonAndRetiresForGood) {
    Open();
    const std::vector<MissionBase> batch(3, {Missions::CollectTips, 2, 4});
    auto& twin = Replace<DailyTaskManagerPotato>(batch, false);
    twin.type = DailyTaskManagerPotato::Type::Diamond;
    OpenPanel();
    twin.SetValue(MissionsPotato::CollectTips, 2);
    // The count has been set, but the text follows only when the button opens the panel again.
    EXPECT_EQ(TextOf("Task/Bar/Text"), "0 / 2");
    Tap("CloseDailyTask");
    OpenPanel();
    const float gems = Gems();
    ClaimBatch();
    RunFor(1);
    // Three rewards of 4 and the gift of 5 make 17, all in gems for this type.
    EXPECT_EQ(Gems() - gems, 3 * 4 + 5);
    EXPECT_FALSE(Get("TaskBoard").IsActive());
    EXPECT_TRUE(Get("PlayButton").IsActive());

    // The reopened scene has its own board, which must stay away because of what was stored, yet
    // opened tables are still counted.
    OpenAgain();
    ReportTask(Missions::OpenTable);
    EXPECT_FALSE(Get("TaskBoard").IsActive());
    EXPECT_EQ(Prefs().GetFloat(Key("openTableCount")), 1);
}

TEST_F(TaskBoardTest, HiddenItCountsByWhatItShowedLastAndDrawsNothing) {
    Open();
    Replace(twoBatches);
    Registry().CloseAllClickableUIs();
    ReportTask(Missions::SellBucket, 3);
    ReportTask(Missions::CleanTable);  // not on show
    EXPECT_EQ(Prefs().GetFloat(Key("sellBucketCount")), 3);
    EXPECT_EQ(Prefs().GetFloat(Key("cleanTableCount")), 0);
    // The text keeps its old value while hidden. After the next report it reads 4, which is the 3
    // counted unseen and the new one.
    EXPECT_EQ(TextOf("OpenDailyTask/Bar/Text"), "0 / 5");

    Registry().OpenAllClickableUIs();
    ReportTask(Missions::SellBucket);
    EXPECT_EQ(TextOf("OpenDailyTask/Bar/Text"), "4 / 5");
}

TEST_F(TaskBoardTest, DamagedKeysNeverBlockIt) {
    OwnPads({"CounterPad", "FryerPad1", "TablePad1", "TablePad2"});
    Boot();
    // Batches start at multiples of three: -3 lies before the list, 4 falls inside a batch and
    // 3000 lies far out. In each case the board must start again at 0.
    for (const int window : {-3, 4, 3000}) {
        SCOPED_TRACE(window);
        Prefs().SetInt(Key("lastCompletedIndex"), window);
        Prefs().SetInt(Key("allTaskCompleted"), 1);
        // Text where a number belongs must read as 0, just like the negative count below.
        Prefs().SetString(Key("openTableCount"), "two");
        Prefs().SetFloat(Key("sellBucketCount"), -1e9f);
        Enter(kRestaurantBuildIndex);
        EXPECT_EQ(Prefs().GetInt(Key("lastCompletedIndex"), -1), 0);
        EXPECT_FALSE(Board().AllTasksCompleted());
        EXPECT_EQ(Prefs().GetFloat(Key("sellBucketCount")), 0);
        EXPECT_EQ(Prefs().GetFloat(Key("openTableCount")), 0);
    }
}

TEST_F(TaskBoardTest, TheAutopilotFinishesTheFirstBatchAndClaimsItsGift) {
    framesPerSecond = 30;
    Prefs().SetFloat("Money", 150);
    Open();
    Autopilot pilot(*finger, PlayMode::Restaurant);
    ASSERT_TRUE(pilot.PlayUntil([] { return TextOf("OpenDailyTask/TaskText") == "Collect Big Gift"; }, 8 * 60));
    const float gems = Gems();
    // 3 is the start of the second batch, so reaching it means the gift was claimed.
    ASSERT_TRUE(pilot.PlayUntil([] { return Prefs().GetInt(Key("lastCompletedIndex")) == 3; }, 5));
    RunFor(1);
    EXPECT_EQ(Gems() - gems, 5);
    EXPECT_TRUE(pilot.PlayUntil([] { return !Get("TaskBoard/Canvas").IsActive(); }, 5));
}

}  // namespace
}  // namespace spud
