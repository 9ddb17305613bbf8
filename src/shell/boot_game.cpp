/*
 * Runs the loading screen. BootGame waits out its timeout frame by frame, then loads the scene
 * that follows the active one by index, moving the bar in both phases. LoadingTextManager works
 * independently of it, and switches itself off when it has no text object or no lines.
 */
#include "shell/boot_game.h"

#include "platform/core/game_clock.h"
#include "platform/core/input.h"
#include "platform/core/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace spud {

Sequence BootGame::Boot() {
    Time().targetFrameRate = 60;
    Input().multiTouch = false;
    for (float elapsed = 0; elapsed < timeout;) {
        elapsed += Time().UnscaledDelta();
        loadingBar->SetFillAmount(elapsed / timeout * 0.5f);
        co_await NextFrame();
    }
    // The last frame can overshoot: 0.6 seconds of a 0.5 second timeout fill 0.6 of the bar. This
    // puts it back to one half, and also sets it when a timeout of 0 skips the loop.
    loadingBar->SetFillAmount(0.5f);
    co_await LoadGameSceneAsync();
}

Sequence BootGame::LoadGameSceneAsync() {
    co_await EndOfFrame();
    Scenes().LoadAsync(Scenes().ActiveIndex() + 1);
    while (Scenes().IsLoading()) {
        // A load progress of 0.5 fills 0.5 + 0.25 = 0.75 of the bar.
        loadingBar->SetFillAmount(0.5f + Scenes().LoadProgress() * 0.5f);
        co_await EndOfFrame();
    }
}

void LoadingTextManager::Started() {
    if (!loadingText) {
        LogWarning("Loading Text reference is not assigned.");
        SetEnabled(false);
    } else if (textSet.loadingTexts.empty()) {
        LogWarning("LoadingTextSet is not assigned or empty.");
        SetEnabled(false);
    } else {
        Run(ShowLines());
    }
}

Sequence LoadingTextManager::ShowLines() {
    const std::vector<std::string>& lines = textSet.loadingTexts;
    while (true) {
        // The list must not be empty, which Started checks before it runs this. Each draw is
        // independent, so a line can follow itself.
        loadingText->SetText(lines[Rng().Int(0, static_cast<int>(lines.size()))]);
        co_await Seconds(delay);
    }
}

}  // namespace spud
