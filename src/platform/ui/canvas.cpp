/*
 * Finds the canvas around a canvas, takes the drawing space from the outermost one, and puts
 * screen canvases back in place when their pose has changed.
 */
#include "platform/ui/canvas.h"

#include "platform/core/display.h"
#include "platform/scene/object.h"
#include "platform/ui/interface.h"
#include "platform/ui/widget.h"

namespace spud {

Ref<Canvas> Canvas::Enclosing() const {
    const Ref<Object> parent = Owner().Parent();
    return parent ? parent->GetInParent<Canvas>() : nullptr;
}

CanvasSpace Canvas::RootSpace() const {
    const Ref<Canvas> enclosing = Enclosing();
    return enclosing ? enclosing->RootSpace() : space;
}

void Canvas::PinToScreen() {
    if (space != CanvasSpace::Screen || Owner().PoseVersion() == pinnedPose) return;
    if (FillsScreen()) {
        Owner().SetPosition({Screen().Size() * 0.5f, 0});
        Owner().SetRotation(kNoRotation);
    }
    // The version is read after the pose is set, so the canvas's own pinning does not count as a
    // movement at the next call.
    pinnedPose = Owner().PoseVersion();
}

void Canvas::Attached() { LayOut(Owner()); }

void Canvas::Created() {
    PinToScreen();
    Interface::Current().Register(*this);
}

void SafeArea::Attached() { LayOut(Owner()); }

}  // namespace spud
