/*
 * Turns a Placement into a rectangle about the pivot and an anchor point in the parent, and keeps
 * the object in step with both. Measure works these out from the parent's rectangle, and the
 * object's local position is the anchor plus an offset. LayOut goes down the tree from parent to
 * child, because a child measures itself against the rectangle its parent has just been given.
 */
#include "platform/ui/widget.h"

#include "platform/core/display.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/projection.h"

namespace spud {

namespace {

bool FillsScreen(const Object& object) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    return canvas && canvas->FillsScreen();
}

Rect CenteredScreen() { return {Screen().Size() * -0.5f, Screen().Size() * 0.5f}; }

}  // namespace

void Widget::Place(const Placement& value) {
    placement = value;
    Measure();
    SetAnchoredPosition(placement.position);
    LayOut(Owner());
}

Vec2 Widget::AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - anchor; }

void Widget::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition({anchor + position, Owner().LocalPosition().z});
}

void Widget::SetSize(Vec2 size) {
    if (size == Size()) return;
    // The size is the anchor span plus placement.size, so adding the difference works for any
    // anchors. With a span of 200 and -20 added, the size is 180; asking for 150 makes it -50, and
    // 200 - 50 is 150.
    placement.size += size - Size();
    LayOut(Owner());
}

Rect Widget::ScreenRect() const { return ScreenBoxOf(Owner(), rect); }

void Widget::Attached() {
    // Added to, not assigned: a world canvas stays where its object was put.
    SetAnchoredPosition(AnchoredPosition() + placement.position);
    LayOut(Owner());
}

// Measure moves nothing, so the local position stands and the anchored position changes with the
// new anchor.
void Widget::Reparented() {
    const Rect before = rect;
    Measure();
    if (rect != before) LayOut(Owner());
}

Rect Widget::ParentRect() const {
    const Ref<Object> parent = Owner().Parent();
    Rect area = parent ? RectOf(*parent) : Rect{};
    // Each edge moves in by the screen's own inset there: if the safe area ends 100 short of the
    // top, the rectangle's top drops by 100.
    if (Owner().Get<SafeArea>()) {
        area.min += Screen().SafeArea().min;
        area.max -= Screen().Size() - Screen().SafeArea().max;
    }
    return area;
}

// For a parent from -100 to 100, anchors 0 and 1, pivot 0.5 and size -20, the span is 200, the
// anchor 0 and the rectangle -90 to 90.
void Widget::Measure() {
    const Rect area = ParentRect();
    const Vec2 spanStart = area.min + area.Size() * placement.anchorMin;
    const Vec2 span = area.Size() * (placement.anchorMax - placement.anchorMin);
    const Vec2 size = span + placement.size;
    anchor = spanStart + span * placement.pivot;
    rect = FillsScreen(Owner()) ? CenteredScreen()
                                : Rect{-size * placement.pivot, size * (1.0f - placement.pivot)};
}

void Widget::FollowAnchor() {
    // Read against the old anchor, before Measure replaces it. Read afterwards, the offset would
    // absorb the anchor's shift and the object would stay behind.
    const Vec2 position = AnchoredPosition();
    Measure();
    SetAnchoredPosition(position);
}

Rect RectOf(const Object& object) {
    if (const Ref<Widget> widget = object.Get<Widget>()) return widget->LocalRect();
    if (FillsScreen(object)) return CenteredScreen();
    return object.Parent() ? RectOf(*object.Parent()) : Rect{};
}

void LayOut(Object& object) {
    if (const Ref<Widget> widget = object.Get<Widget>()) widget->FollowAnchor();
    // Puts the centred rectangle over the screen from (0, 0) to its full size. It follows
    // FollowAnchor, which would otherwise move the canvas again.
    if (FillsScreen(object)) object.SetPosition({Screen().Size() * 0.5f, 0});
    for (Object* child : object.Children()) LayOut(*child);
}

Object& AddWidget(Object& parent, std::string name, const Placement& placement) {
    Object& child = parent.AddChild(std::move(name));
    child.Add<Widget>(placement);
    return child;
}

}  // namespace spud
