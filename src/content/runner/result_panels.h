#pragma once

namespace spud {

class UIM;
struct WheelData;

/// Adds "FullscreenSuccess", with the wheel and the way on, to the level's screen.
void AddSuccessPanel(UIM& screen, const WheelData& sectors);
/// Adds "FullscreenFail", with the retry button.
void AddFailPanel(UIM& screen);

}  // namespace spud
