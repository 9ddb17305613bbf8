#pragma once

#include <string_view>

#include "shell/singleton.h"

namespace spud {

class Button;
class DropDown;
class Slider;
class Text;
class TextField;
class Toggle;

/// The developer console. It lasts for the whole run and is never the Instance, so nothing refuses a second
/// one: only a scene that is loaded once may hold it.
class UAConsoleManager : public Singleton<UAConsoleManager> {
public:
    // The speed slider's range, which keeps any stored speed playable: at 0 the title would wait for ever.
    static constexpr float kMinSpeed = 0.5f;
    static constexpr float kMaxSpeed = 5;
    static constexpr size_t kMaxErrorBytes = 600;  ///< the oldest text makes room for the newest
    /// Ends the exception logged for a level text that is not a whole number.
    static constexpr std::string_view kNotANumber = " is not a whole number. ";

    Ref<Button> openUAConsoleButton;
    Ref<Button> closeUAConsoleButton;
    Ref<Object> panel;
    Ref<Slider> slider;  ///< the game speed
    Ref<Text> sliderValueText;
    Ref<Toggle> noAdToggle;  ///< rewards without their videos
    Ref<DropDown> dropDown;  ///< the A/B group
    Ref<Button> setMoneyButton;
    Ref<TextField> levelInput;
    Ref<Text> errorText;
    Ref<Text> _fpsText;
    float m_refreshTime = 0.5f;  ///< seconds of game time between frame-rate readings

    /// Jumps to the level whose stored index is the typed number plus 1.
    void LoadLevel();

private:
    void Created() override;
    void Started() override;
    void Update() override;

    void SliderValueChanged(float value);
    void NoAdToggleValueChanged(bool noAd);
    void DropDownValueChanged(int value);
    void SetMoney();
    void HandleLog(const LogLine& line);

    int m_frameCounter = 0;
    float m_timeCounter = 0;
    float m_lastFramerate = 0;
};

}  // namespace spud
