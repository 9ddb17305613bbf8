#pragma once

#include "shell/singleton.h"

namespace spud {

/// Shows one of the restaurant's panels at a time, and hides the buttons meanwhile.
class CanvasManager : public Singleton<CanvasManager> {
public:
    bool isCanvasOpen = false;

    /// Ignored while another is open.
    void OpenCanvas(Object& canvas);
    void CloseCanvas(Object& canvas);
};

/// On a button in the world, beside its collider: pressing it does not also walk the player.
class ClickController : public Component {
public:
    void ColliderPressed() override;
    void ColliderReleased() override;

private:
    void Enabled() override;
};

}  // namespace spud
