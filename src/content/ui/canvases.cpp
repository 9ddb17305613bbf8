/*
 * Sets up the objects that widgets are drawn on: screen canvases, their safe area and canvases in
 * the world. Only the screen canvas is given a Raycaster here.
 */
#include "content/ui/canvases.h"

#include "platform/scene/object.h"

namespace spud {

Object& MakeScreenCanvas(Object& root, int sortingOrder) {
    root.Add<Widget>();
    root.Add<Canvas>(sortingOrder);
    root.Add<Raycaster>();
    return root;
}

Object& AddSafeArea(Object& parent) {
    Object& area = AddWidget(parent, "SafeArea");
    area.Add<SafeArea>();
    return area;
}

Object& AddWorldCanvas(Object& parent, std::string name, Vec3 position, Vec2 size, float metresWide,
                       CanvasSpace space) {
    Object& canvas = parent.AddChild(std::move(name));
    canvas.Add<Canvas>(0, space);
    canvas.Add<Widget>(At(kCenter, {0, 0}, size));
    canvas.SetLocalPosition(position);
    // Turns reference pixels into metres: 400 pixels shown 2 metres wide give a scale of 0.005.
    canvas.SetLocalScale(metresWide / size.x);
    return canvas;
}

}  // namespace spud
