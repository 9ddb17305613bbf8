/*
 * Prepares a runner level, starts the run at the first tap and ends it when it is lost. Started
 * gathers the scene's objects into fields that StartGame and GameOver use, so it has to run before
 * them. isGameStarted is shared with SwerveController, which drives the body only while it is
 * true.
 */
#include "runner/run_manager.h"

#include "idle/player/joystick_control.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/storage/store.h"
#include "runner/level_buttons.h"
#include "runner/level_screen.h"
#include "runner/potato.h"
#include "runner/potato_line.h"
#include "runner/runner_music.h"
#include "runner/swerve_controller.h"
#include "runner/track_tags.h"
#include "services/level_analytics_tracker.h"
#include "shell/lists.h"
#include "shell/persistent_objects.h"
#include "shell/sound_manager.h"

namespace spud {

void GManager::Started() {
    // This comes first because the high score marker is reached through finishHand. The score
    // itself serves as the height: 120 moves the marker to y 120.
    FindSceneParts();
    const int highScore = Prefs().GetInt("highScore", -50, -1000, 1000);
    Tween::MoveY(*finishHand->Parent()->Find("HighScore"), static_cast<float>(highScore), 0.1f);
    ListTrackObjects();
    BackgroundSoundCheckForPotato::FollowMusicSetting();
    SplashComponents::Instance()->gemCanvas->SetActive(true);
    if (const auto buttons = OpenCloseCheckForPotatoLevelUIs::Find()) buttons->OpenAllClickableUIs();
}

void GManager::FindSceneParts() {
    fisref = FindByTag(track_tags::kReceipt);
    Player = FindByTag(track_tags::kPlayer);
    si = Player->Get<SwerveController>();
    mainPlatformManager = Player->GetInChildren<MainPlatformManager>();
    // The tagged object only leads to the shared parent, whose child "Hand" is the one kept.
    finishHand = FindByTag(track_tags::kFinishHand)->Parent()->Find("Hand");
    soundManager = FindByType<SoundManager>();
}

void GManager::ListTrackObjects() {
    namespace tags = track_tags;
    // Each tag, and how many levels above its trigger the whole thing's root is.
    constexpr std::pair<std::string_view, int> kKinds[] = {
        {tags::kLoosePotato, 0}, {tags::kPeeler, 0}, {tags::kCutter, 0}, {tags::kMasher, 3}, {tags::kSaw, 0},
        {tags::kHammer, 2},      {tags::kWall, 0},   {tags::kRoller, 0}, {tags::kBin, 0},
    };
    for (const auto& [tag, depth] : kKinds) {
        for (Ref<Object> object : FindAllByTag(tag)) {
            // A kHammer trigger is swapped for its grandparent and a kMasher trigger for the
            // object three levels up, so each needs that many ancestors.
            for (int level = 0; level < depth; ++level) object = object->Parent();
            interactObjsAndPotatos.push_back(object);
        }
    }
}

void GManager::StartGame() {
    if (isIdle) {
        FindByTag("Canvas")->Find("Floating Joystick")->SetActive(true);
        return Owner().Get<JoystickControl>()->SetEnabled(true);
    }

    isGameStarted = true;
    bigMoney = FindByName("BigMoney")->Get<ParticleSystem>();
    finishCam = FindByName("_FinishCam")->Get<VirtualCamera>();
    finishCam->follow = finishHand->Parent();
    finishCam->Owner().SetEulerAngles({25.6f, 0, 0});

    const std::vector<Ref<Object>>& line = mainPlatformManager->platformList;
    // Slot 0 is skipped, so a line with a single entry is left as it is.
    for (int i = 1; i < Count(line); ++i) line[i]->Get<PotatoX>()->SetRotateScriptInChilds(true);
    si->SetEnabled(true);

    CloseShopButton();
    CloseIdleButton();
    CloseIdleWaitingImage();
    if (bonusLevelToLevelUI) bonusLevelToLevelUI->SetActive(false);
}

void GManager::GameOver() {
    // Clears the flag and tests its old value in one go, so a lost run is reported once however
    // many hits follow.
    if (!std::exchange(isGameStarted, false)) return;
    if (const auto tracker = FindByType<LevelAnalyticsTracker>()) tracker->ReportLevelFail();
    CenterPlayer();
    // SwerveController leaves the velocity alone once isGameStarted is false, so without this the
    // body would keep its last speed.
    si->SetZeroVelocity();
    UIM::Instance()->FG();
}

void GManager::CenterPlayer() { Tween::MoveX(*Player, 0, 0.1f).SetSnapping().SetOwner(*this); }

}  // namespace spud
