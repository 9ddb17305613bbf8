#pragma once

#include "platform/scene/component.h"

namespace spud {

enum class CanvasSpace {
    Screen,     ///< its rectangle is the screen
    InWorld,    ///< in its object's xy plane, read looking along +z; meshes can hide it
    OverWorld,  ///< the same, but never hidden
};

/// The root of a tree of widgets, which are drawn in the order of the hierarchy. A world canvas gets
/// its size from a Widget beside it. One inside another shares that one's space, and is drawn over it.
class Canvas : public Component {
public:
    const CanvasSpace space = CanvasSpace::Screen;
    int sortingOrder = 0;  ///< higher is drawn later and pressed first

    Canvas() = default;
    explicit Canvas(int sortingOrder, CanvasSpace space = CanvasSpace::Screen)
        : space(space), sortingOrder(sortingOrder) {}

    /// The canvas that this one is inside, if any.
    Ref<Canvas> Enclosing() const;
    /// The space that it is drawn in.
    CanvasSpace RootSpace() const;
    /// True for an outermost screen canvas.
    bool FillsScreen() const { return space == CanvasSpace::Screen && !Enclosing(); }
    /// Puts a canvas that fills the screen back on it, wherever its parents have carried it.
    void PinToScreen();

private:
    void Attached() override;
    void Created() override;

    uint32_t pinnedPose = 0;
};

/// Beside a Canvas: its widgets take touches only while this is enabled. Without one they always do.
class Raycaster : public Component {};

/// Fades or switches off everything at and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool takesTouches = true;
};

/// Keeps its widget on the part of the screen that is clear of notches.
class SafeArea : public Component {
    void Attached() override;
};

}  // namespace spud
