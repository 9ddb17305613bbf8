#pragma once

#include "platform/core/event.h"
#include "shell/singleton.h"

namespace spud {

class Button;
class Text;

/// A plain level screen: tap to start, then a success or a fail panel. Each button acts once.
class UIBaseManager : public Singleton<UIBaseManager> {
public:
    using GameStatus = Event<>;

    Ref<Button> tapToStartBtn;
    Ref<Button> tapToRetryBtn;
    Ref<Button> tapToContinue;
    Ref<Object> successPanel;
    Ref<Object> failPanel;
    Ref<Text> levelText;

    virtual void TapToContinue();
    virtual void TapToRetry();
    virtual void TapToStart();
    virtual void SuccesGame();
    virtual void FailGame();

protected:
    void Started() override;
    virtual void InitObjects();
    virtual void AddListeners();
};

/// The level screen that finds its panels by name and announces the state of the game.
class UIManager : public UIBaseManager {
public:
    static inline GameStatus OnStart;
    static inline GameStatus OnSuccess;
    static inline GameStatus OnFail;
    static inline GameStatus OnRetry;
    static inline GameStatus OnLoadNextLevel;

    void TapToContinue() override;
    void TapToRetry() override;
    void TapToStart() override;
    void SuccesGame() override;
    void FailGame() override;

protected:
    void InitObjects() override;
    void AddListeners() override;
};

/// The level screen without events.
class UIManagerIdle : public UIBaseManager {};

}  // namespace spud
