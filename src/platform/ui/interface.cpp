/*
 * Carries one pointer from the canvases to controls and colliders, and has the canvases painted. A
 * press is hit-tested once, and the controls and collider object it reached are kept, so later
 * movement and the release go to them wherever the finger is by then. HitTest asks the screen
 * canvases before those in the world, and PressablePoint searches for a point by calling it
 * repeatedly. Layout is brought up to date by FollowScreen before input, painting and that search,
 * since all of them depend on where widgets lie.
 */
#include "platform/ui/interface.h"

#include "platform/core/display.h"
#include "platform/core/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/control.h"
#include "platform/ui/projection.h"
#include "platform/ui/widget.h"

namespace spud {

namespace {

constexpr int kSampleRings = 6;  ///< PressablePoint tries this many points to each side of the centre

/// The nearest object at or above `touched` with an enabled control, or else `touched` itself.
Ref<Object> Receiver(Ref<Object> touched) {
    for (Ref<Object> object = touched; object; object = object->Parent()) {
        const Ref<Control> control = object->Get<Control>();
        // Enabled is enough here: a control with interactable off still receives the press, and so
        // keeps it from whatever lies behind. BeginPress drops it later.
        if (control && control->IsEnabled()) return object;
    }
    return touched;
}

/// The object whose collider a press at `point` reaches, given the widget that it hit.
Ref<Object> ColliderObjectAt(Vec2 point, Ref<Object> widget) {
    if (widget) {
        const Ref<Collider> collider = widget->Get<Collider>();
        // A widget that was hit ends the search even when it has no collider, so nothing in the
        // scene behind it is pressed.
        return collider && collider->IsRunning() && IsOnWorldCanvas(*widget) ? widget : nullptr;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Ray ray = camera->ScreenToRay(point);
    const std::optional<RayHit> hit = Physics().Raycast(ray.origin, ray.direction);
    return hit ? &hit->collider->Owner() : nullptr;
}

void TellComponents(Ref<Object> object, void (Component::*hook)()) {
    // By index, because a hook may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        component.Guard([&] { (component.*hook)(); });
    }
}

}  // namespace

void Interface::HandleInput() {
    FollowScreen();
    const Pointer& pointer = Input().GetPointer();
    if (pointer.pressed) {
        BeginPress(pointer.position);
    } else {
        ContinuePress(pointer);
        if (pointer.released) EndPress(pointer.position);
    }
}

void Interface::Paint(Overlay& overlay) {
    for (OverlayBatch* batch : {&overlay.inWorld, &overlay.overWorld, &overlay.onScreen}) {
        batch->vertices.clear();
        batch->indices.clear();
    }
    FollowScreen();
    canvases.Sort();
    canvases.Paint(overlay);
}

Ref<Object> Interface::HitTest(Vec2 screenPoint) {
    canvases.Sort();
    const Ref<Object> onScreen = Receiver(canvases.TouchedOnScreen(screenPoint));
    const Ref<Control> control = onScreen ? onScreen->Get<Control>() : nullptr;
    if (onScreen && !(control && control->YieldsToWorld())) return onScreen;

    const Ref<Object> inWorld = Receiver(canvases.TouchedInWorld(screenPoint));
    const Ref<Control> behind = inWorld ? inWorld->Get<Control>() : nullptr;
    // A yielding control gives way only to a usable control in the world. Over a plain world image
    // or a switched-off button it keeps the press itself.
    return !onScreen || (behind && behind->IsUsable()) ? inWorld : onScreen;
}

std::optional<Vec2> Interface::PressablePoint(Object& object) {
    FollowScreen();
    const Rect box = ScreenBoxOf(object, RectOf(object));
    const Rect visible{glm::max(box.min, Vec2{0}), glm::min(box.max, Screen().Size())};
    if (!object.IsActive() || visible.Size().x <= 0 || visible.Size().y <= 0) return {};

    const Ref<Object> wanted = Receiver(object);
    // Splits each side into 13 cells and tries their centres: a width of 130 gives steps of 10,
    // and the outermost points lie 60 from the centre, 5 inside the edge.
    const Vec2 spacing = visible.Size() / (2 * kSampleRings + 1.0f);
    for (int ring = 0; ring <= kSampleRings; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            // Visits only the border of the ring, as inner rings are done: full rows at top and
            // bottom, just the two ends between. Ring 2 has 16 points. For ring 0 the step is 1,
            // not 0, so the loop ends.
            for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
                const Vec2 point = visible.Center() + spacing * Vec2(x, y);
                if (HitTest(point) == wanted) return point;
            }
        }
    }
    return {};
}

void Interface::FollowScreen() {
    canvases.PinToScreen();
    if (Screen().Size() == fittedSize && Screen().SafeArea() == fittedSafeArea) return;
    fittedSize = Screen().Size();
    fittedSafeArea = Screen().SafeArea();
    // The whole world, because canvases that have never been active are not registered.
    for (Object* root : World::Current().Roots()) LayOut(*root);
}

void Interface::BeginPress(Vec2 point) {
    const Ref<Object> hit = HitTest(point);
    pressedCollider = ColliderObjectAt(point, hit);
    TellComponents(pressedCollider, &Component::ColliderPressed);
    if (hit) pressedControls = hit->GetAll<Control>();
    std::erase_if(pressedControls, [](const Ref<Control>& control) { return !control->IsUsable(); });
    for (const Ref<Control>& control : pressedControls) {
        // Asked again because the Press of an earlier control may have switched this one off.
        if (control->IsRunning()) control->Guard([&] { control->Press(point); });
    }
}

void Interface::ContinuePress(const Pointer& pointer) {
    for (const Ref<Control>& control : pressedControls) {
        // Runs in the frame of the release too, so the last movement arrives before Release.
        if (control) control->Guard([&] { control->Follow(pointer.position, pointer.delta != Vec2{0}); });
    }
}

void Interface::EndPress(Vec2 point) {
    // Taken before the hooks and PointerUp run, so nothing they show or hide changes what the
    // finger was lifted over.
    const Ref<Object> hit = pressedControls.empty() ? nullptr : HitTest(point);
    // Before the click, which may open a panel, and even when hidden by now: this undoes what the press did.
    TellComponents(std::exchange(pressedCollider, nullptr), &Component::ColliderReleased);
    for (const Ref<Control>& control : pressedControls) {
        if (control) control->Guard([&] { control->Release(hit.Get() == &control->Owner()); });
    }
    pressedControls.clear();
}

}  // namespace spud
