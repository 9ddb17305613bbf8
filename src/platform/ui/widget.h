#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// A rectangle's place in its parent's. Anchors and pivot are shares, (0, 0) being the lower left corner.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};  ///< of the pivot, from its anchor
    Vec2 size{0, 0};      ///< added to the span between the anchors
};

inline const Vec2 kCenter{0.5f, 0.5f};
inline const Vec2 kTopLeft{0, 1}, kTopCenter{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kMiddleLeft{0, 0.5f}, kMiddleRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottomCenter{0.5f, 0}, kBottomRight{1, 0};

/// A fixed size, with its centre at `position` from a point of the parent.
inline Placement At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, kCenter, position, size}; }
/// Fills the parent, less a margin.
inline Placement Fill(Vec2 margin = {0, 0}) { return {{0, 0}, {1, 1}, kCenter, {0, 0}, -2.0f * margin}; }

/// Gives an object under a Canvas a rectangle. The object's position is the pivot, so it can be moved,
/// turned and scaled like any other; under a screen canvas its world position is its screen point.
class Widget : public Component {
public:
    explicit Widget(const Placement& placement = Fill()) : placement(placement) {}

    void Place(const Placement& placement);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return rect.Size(); }
    void SetSize(Vec2 size);
    /// About the pivot, in the object's own units.
    Rect LocalRect() const { return rect; }
    /// The box around it on the screen; through the main camera for a widget in the world.
    Rect ScreenRect() const;

private:
    friend void LayOut(Object& object);

    void Attached() override;
    void Reparented() override;
    Rect ParentRect() const;
    /// Brings `anchor` and `rect` up to date, and moves nothing.
    void Measure();
    void FollowAnchor();

    Placement placement;  ///< its position is only where it started: the object holds the current one
    Vec2 anchor{0, 0};    ///< in the parent's units
    Rect rect;
};

/// The rectangle that an object draws in and offers to its children: its Widget's, the screen for a screen
/// canvas, and for a plain object its parent's.
Rect RectOf(const Object& object);
/// Fits the widgets at and below an object to their anchors. Widgets and the Interface see to this.
void LayOut(Object& object);

/// Adds a child with a Widget.
Object& AddWidget(Object& parent, std::string name, const Placement& placement = Fill());

}  // namespace spud
