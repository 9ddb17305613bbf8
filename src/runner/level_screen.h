#pragma once

#include "shell/singleton.h"

namespace spud {

class Button;

/// A runner level's screen: the label, tap to start, and the success and fail panels. Each button acts once.
class UIM : public Singleton<UIM> {
public:
    Ref<Object> ClaimBut;  ///< the wheel's claim button

    void TtS();  ///< tap to start
    void TtC();  ///< tap to continue
    void TtR();  ///< tap to retry
    void NextLevel();
    void BonusNextLevel();

    /// Shows the success panel with its wheel.
    void OpenCarkifelek();
    void SG();  ///< success: shows the way on
    void FG();  ///< failure: shows the fail panel
    bool IsSuccessShown() const;
    /// The claim button works while a video is ready and the wheel has not been used.
    void ClaimButActivate();

    void OpenPanel(Object& panel);
    void ClosePanel(Object& panel);

private:
    void Created() override;
    void Started() override;
    void Disabled() override;
    void Leave(Button& pressed, bool succeeded);

    Ref<Button> tTB;  ///< start
    Ref<Button> tTR;  ///< retry
    Ref<Button> tTC;  ///< continue
    Ref<Object> sP;   ///< the success panel
    Ref<Object> fP;   ///< the fail panel
    bool isSucces = false;
};

}  // namespace spud
