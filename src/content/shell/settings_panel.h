#pragma once

namespace spud {

class Object;

/// The gear in the top left corner and, beside it and hidden, the runner's settings window "SettingsUi".
void AddRunnerSettings(Object& screenCanvas);

}  // namespace spud
