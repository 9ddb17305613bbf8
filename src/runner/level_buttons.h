#pragma once

#include "platform/scene/component.h"

namespace spud {

class Text;

/// Hides the level screen's buttons while something covers the screen, and restores each as it was.
class OpenCloseCheckForPotatoLevelUIs : public Component {
public:
    Ref<Object> taskUI;            ///< optional
    Ref<Object> idleLevelWaiting;  ///< the restaurant button's waiting image
    bool clickableUIsClosed = false;

    /// The level screen's own, on the first child of the shop button's holder; absent when there is none.
    static Ref<OpenCloseCheckForPotatoLevelUIs> Find();

    /// Finds the buttons that come and go with the levels.
    void InitializeDestroyableUIs();
    void CloseAllClickableUIs();
    /// The same, but the settings button and window stay.
    void CloseClickablesFromSettings();
    /// The settings window stays as it is.
    void OpenAllClickableUIs();

private:
    void Created() override { InitializeDestroyableUIs(); }
    /// All but the settings button and window.
    void HideLevelButtons();

    Ref<Object> settingsUI;
    Ref<Object> settingsWindowUI;
    Ref<Object> shop;
    bool settingsUIActive = true;
    bool settingsWindowUIActive = true;  ///< remembered, though the window is never restored
    bool taskUIActive = true;
    bool idleLevelWaitingActive = true;
    bool shopUIActive = true;
};

/// Says from which level on the restaurant is open.
class IdleButtonWaitingImage : public Component {
public:
    Ref<Text> text;

private:
    void Started() override;
};

}  // namespace spud
