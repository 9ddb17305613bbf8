#pragma once

#include "platform/scene/component.h"

namespace spud {

enum class CanvasSpace {
    Screen,     ///< its rectangle is the screen
    InWorld,    ///< in its object's xy plane, read looking along +z; meshes can hide it
    OverWorld,  ///< the same, but never hidden
};

/// The root of a tree of widgets, which are drawn in the order of the hierarchy.
class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Screen;
    int sortingOrder = 0;  ///< higher is drawn later and pressed first

    Canvas() = default;
    explicit Canvas(int sortingOrder, CanvasSpace space = CanvasSpace::Screen)
        : space(space), sortingOrder(sortingOrder) {}
};

/// Beside a Canvas: its widgets take touches only while this is enabled.
class Raycaster : public Component {};

/// Fades or switches off everything at and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool takesTouches = true;
};

/// Keeps its widget on the part of the screen that is clear of notches.
class SafeArea : public Component {};

}  // namespace spud
