#include "platform/ui/widget.h"
#include "runner/level_manager.h"
#include "runner/run_manager.h"
#include "shell/button_holders.h"

namespace spud {
namespace {

void Show(const Ref<Object>& button, bool shown) {
    if (button) button->SetActive(shown);
}

}  // namespace

void GManager::CheckForShopAndIdleButtons() {
    shopButton = ShopCanvasComponents::Find()->shopButton;
    idleButton = IdleCanvasComponents::Find()->idleButton;
    idleWaitingImage = IdleCanvasComponents::Find()->idleButtonWaiting;
    OpenShopButton();

    const int level = LM::Instance()->CurrentLevelNormal();
    if (level == idleButtonOpeningLevelCount) {
        OpenIdleButton();
        ShakeIdleButton();
    } else if (bonusLevel) {
        CloseIdleButton();
        // Restoring the buttons as the level starts shows the lock again whenever it has not been hidden
        // since the game was opened, and past the opening level it would tell that the restaurant is shut.
        if (level > idleButtonOpeningLevelCount) CloseIdleWaitingImage();
    } else if (level < idleButtonOpeningLevelCount) {
        OpenIdleWaitingImage();
    } else {
        OpenIdleButton();
    }
}

void GManager::OpenShopButton() { Show(shopButton, true); }

void GManager::CloseShopButton() { Show(shopButton, false); }

void GManager::OpenIdleButton() {
    Show(idleButton, true);
    CloseIdleWaitingImage();
}

void GManager::CloseIdleButton() { Show(idleButton, false); }

void GManager::OpenIdleWaitingImage() { Show(idleWaitingImage, true); }

void GManager::CloseIdleWaitingImage() { Show(idleWaitingImage, false); }

void GManager::ShakeIdleButton() {
    if (!idleButton) return;
    const Ref<Widget> widget = idleButton->Get<Widget>();
    const Vec2 rest = widget->AnchoredPosition();
    const auto getX = [widget] { return widget->AnchoredPosition().x; };
    const auto setX = [widget, rest](float x) { widget->SetAnchoredPosition({x, rest.y}); };

    // The button outlives the level, so a shake that is cut short must leave it where it was.
    shake = Tween::Timeline(*widget).OnKill([setX, rest] { setX(rest.x); });
    for (const float swing : {50.0f, 25.0f, 10.0f}) {
        for (const float offset : {-swing, 0.0f, swing, 0.0f}) {
            shake.Append(Tween::Value(*widget, getX, setX, rest.x + offset, 0.1f).SetEase(Ease::Linear));
        }
    }
}

}  // namespace spud
