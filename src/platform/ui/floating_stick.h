#pragma once

#include "platform/ui/control.h"

namespace spud {

/// A stick that appears under the finger, anywhere in its widget. Its first child is the visual base. Hidden
/// under a finger it lets go, and shown again it carries on with that same press. Buttons in the world are
/// pressed through it.
class FloatingStick : public Control {
public:
    Ref<Object> handle;      ///< a child of the base; its first one unless set
    float radius = 130;      ///< reference pixels of drag for full deflection
    float deadZone = 0.08f;  ///< share of the radius that counts as centred

    /// Together within the unit circle.
    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }
    /// Zeroes the input and centres the handle, until the finger moves again.
    void Stop() { Deflect({0, 0}); }

private:
    void Created() override;
    void Update() override { ShowBase(); }
    void PointerDown(Vec2 point) override;
    void PointerDragged(Vec2 point) override;
    void PointerUp() override;
    void PointerRegained(Vec2 point) override;
    bool YieldsToWorld() const override { return true; }
    void Deflect(Vec2 deflection);
    void ShowBase();

    Vec2 center{0, 0};  ///< on the screen
    Vec2 input{0, 0};
};

}  // namespace spud
