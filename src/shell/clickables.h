#pragma once

// Hiding a scene's buttons while a panel is open, and bringing them back. An absent button is skipped.

#include "platform/scene/object.h"

namespace spud {

inline void HideClickable(const Ref<Object>& button, bool& wasShown) {
    if (!button) return;
    wasShown = button->IsActive();
    button->SetActive(false);
}

/// A button that something else has shown in the meantime stays shown.
inline void RestoreClickable(const Ref<Object>& button, bool wasShown) {
    if (button) button->SetActive(wasShown || button->IsActive());
}

}  // namespace spud
