/*
 * Drives a level screen from the tap to start to the success or fail panel. Started runs
 * InitObjects before AddListeners, because the listeners are attached to the buttons that
 * InitObjects finds. The overrides in UIManager call the base version first, which handles the
 * buttons, panels and vibration, and then raise a static event for whoever listens to the state of
 * the game.
 */
#include "shell/ui_manager.h"

#include "platform/scene/object.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "shell/vibrations.h"

namespace spud {

void UIBaseManager::Started() {
    InitObjects();
    AddListeners();
    tapToStartBtn->Owner().SetActive(true);
}

void UIBaseManager::InitObjects() { tapToStartBtn = Owner().Find("TapToStart")->Get<Button>(); }

// TapToStart is virtual, so on a UIManager this subscription reaches the override, which also
// raises OnStart.
void UIBaseManager::AddListeners() { tapToStartBtn->onClick.Subscribe(*this, &UIBaseManager::TapToStart); }

void UIBaseManager::TapToStart() {
    tapToStartBtn->onClick.Clear();
    tapToStartBtn->Owner().SetActive(false);
}

void UIBaseManager::TapToContinue() { tapToContinue->onClick.Clear(); }

void UIBaseManager::TapToRetry() { tapToRetryBtn->onClick.Clear(); }

void UIBaseManager::SuccesGame() {
    // The panel's own active state serves as the flag: while it is open, a repeated call does not
    // vibrate again.
    if (successPanel->IsActiveSelf()) return;
    Vibrations::Succes(false);
    successPanel->SetActive(true);
}

void UIBaseManager::FailGame() {
    if (failPanel->IsActiveSelf()) return;
    Vibrations::Failure(false);
    failPanel->SetActive(true);
}

void UIManager::InitObjects() {
    UIBaseManager::InitObjects();
    levelText = Owner().Find("LevelBar")->GetInChildren<Text>();
    failPanel = Owner().Find("FullscreenFail");
    // The panel must contain a button, since AddListeners dereferences what is found here.
    tapToRetryBtn = failPanel->GetInChildren<Button>();
    successPanel = Owner().Find("FullscreenSuccess");
    tapToContinue = successPanel->GetInChildren<Button>();
    // A player without a stored level sees "LVL 1".
    const int level = Prefs().GetInt("Level", 1, 0, std::numeric_limits<int>::max());
    levelText->SetText("LVL " + std::to_string(level));
}

void UIManager::AddListeners() {
    UIBaseManager::AddListeners();
    tapToContinue->onClick.Subscribe(*this, &UIManager::TapToContinue);
    tapToRetryBtn->onClick.Subscribe(*this, &UIManager::TapToRetry);
}

void UIManager::TapToStart() {
    UIBaseManager::TapToStart();
    OnStart.Raise();
}

void UIManager::TapToContinue() {
    UIBaseManager::TapToContinue();
    OnLoadNextLevel.Raise();
}

void UIManager::TapToRetry() {
    UIBaseManager::TapToRetry();
    OnRetry.Raise();
}

void UIManager::SuccesGame() {
    UIBaseManager::SuccesGame();
    OnSuccess.Raise();
}

void UIManager::FailGame() {
    UIBaseManager::FailGame();
    OnFail.Raise();
}

}  // namespace spud
