#pragma once

#include "platform/render/camera.h"
#include "platform/ui/interface.h"
#include "platform/ui/widget.h"
#include "support/runtime_test.h"

namespace spud {

/// A runtime with one screen canvas.
class InterfaceFixture : public RuntimeTest {
protected:
    InterfaceFixture() { screen.Add<Canvas>(); }

    /// A widget of the canvas, centred on a screen point.
    Object& WidgetAt(Vec2 point, Vec2 size = {200, 200}) {
        return AddWidget(screen, "Widget", At(kBottomLeft, point, size));
    }

    /// Two units square, in view of a camera at the origin.
    Object& WorldCanvasAt(Vec3 position) {
        if (!Camera::Main()) NewObject("Camera").Add<Camera>();
        Object& object = NewObject("Sign", position);
        object.Add<Canvas>(0, CanvasSpace::OverWorld);
        object.Add<Widget>(At(kCenter, {0, 0}, {200, 200}));
        object.SetLocalScale(0.01f);
        return object;
    }

    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    static Overlay Painted() {
        Overlay overlay;
        Interface::Current().Paint(overlay);
        return overlay;
    }

    Object& screen = NewObject("Canvas");
    const Vec2 middle{540, 960};
};

}  // namespace spud
