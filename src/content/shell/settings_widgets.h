#pragma once

// The look that every settings window has.

#include "content/ui/panels.h"

namespace spud {

struct SettingsParts {
    Button& gear;      ///< tagged; bound to nothing yet
    PanelParts panel;  ///< "SettingsUi", the gear's sibling; hidden, and drawn over the whole HUD
};

/// The gear, and a window with room for `rowCount` rows and, below them, the social buttons.
SettingsParts AddSettingsWindow(Object& screenCanvas, int rowCount);
/// The row `index` from the top. It has three children; its control comes fourth, at SettingControlSpot.
Object& AddSettingRow(Object& window, std::string name, int index, std::string_view icon,
                      std::string_view caption);
inline Placement SettingControlSpot() { return At(kMiddleRight, {-146, 0}, {220, kMinTouchSize}); }

}  // namespace spud
