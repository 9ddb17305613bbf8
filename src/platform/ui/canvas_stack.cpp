/*
 * Turns the running canvases into an ordered list of layers, then paints them and finds what a
 * touch hits. Sort builds the list, which Paint walks from first to last and Touched from last to
 * first, so both use the order of the latest Sort. Within a layer the object tree is walked the
 * same two ways, leaving out children that have a canvas of their own. Alpha, grey and touch
 * settings flow down from the objects above, across canvas borders too.
 */
#include "platform/ui/canvas_stack.h"

#include <algorithm>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"
#include "platform/ui/projection.h"
#include "platform/ui/screen_cover.h"
#include "platform/ui/widget.h"

namespace spud {

namespace {

template <class T>
const T* Running(const std::unique_ptr<Component>& component) {
    return component->IsRunning() ? dynamic_cast<const T*>(component.get()) : nullptr;
}

/// What an object takes over from the groups and controls at and above it.
struct Inherited {
    float alpha = 1;
    bool grey = false;
    bool takesTouches = true;
    const Object* pressedFace = nullptr;  ///< of the held button above, which is tinted by pressedColor
    Color pressedColor = kWhite;

    // Alphas multiply, so groups of 0.5 and 0.5 give 0.25, while grey and a refusal of touches
    // stick for everything below. A held button further down replaces the pressed face from above.
    Inherited With(const Object& object) const {
        Inherited result = *this;
        for (const auto& component : object.Components()) {
            if (const auto* group = Running<CanvasGroup>(component)) {
                result.alpha *= group->alpha;
                result.takesTouches &= group->takesTouches;
            } else if (const auto* control = Running<Control>(component)) {
                result.grey |= !control->IsUsable();
                const auto* button = dynamic_cast<const Button*>(control);
                if (button && button->IsHeld()) {
                    result.pressedFace = button->face ? button->face.Get() : &object;
                    result.pressedColor = button->pressedColor;
                }
            }
        }
        return result;
    }

    // Only the face itself matches; its children do not take the tint.
    Color TintOf(const Object& object) const { return &object == pressedFace ? pressedColor : kWhite; }
};

Inherited InheritedAt(const Object& object) {
    return (object.Parent() ? InheritedAt(*object.Parent()) : Inherited{}).With(object);
}

/// A child with a canvas of its own is a layer of its own.
bool BelongsToLayer(const Object& child) { return child.IsActive() && !child.Get<Canvas>(); }

void PaintTree(const Object& object, Inherited inherited, OverlayBatch& batch) {
    // Alpha is only multiplied on the way down, so nothing below could show again.
    if (inherited.alpha <= 0) return;
    for (const auto& component : object.Components()) {
        const auto* graphic = Running<Graphic>(component);
        if (!graphic || graphic->color.a <= 0) continue;
        Painter painter(batch, object.WorldMatrix(), inherited.alpha, inherited.grey, inherited.TintOf(object));
        graphic->Paint(painter, RectOf(object));
    }
    for (const Object* child : object.Children()) {
        if (BelongsToLayer(*child)) PaintTree(*child, inherited.With(*child), batch);
    }
}

bool TakesTouchAt(const Object& object, Vec2 point) {
    const auto takesTouches = [](const std::unique_ptr<Component>& component) {
        const auto* graphic = Running<Graphic>(component);
        return graphic ? graphic->takesTouches : Running<Control>(component) != nullptr;
    };
    if (std::none_of(object.Components().begin(), object.Components().end(), takesTouches)) return false;
    const std::optional<Vec2> local = ScreenToLocal(object, point);
    // The climb to the root in InheritedAt comes last, and is made only for points inside the
    // rectangle.
    return local && RectOf(object).Contains(*local) && InheritedAt(object).takesTouches;
}

// Tries later siblings first and the object itself last, the reverse of painting, so what is drawn
// on top is touched first. Children are tried even where the point lies outside their parent.
Object* TouchedInTree(Object& object, Vec2 point) {
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (!BelongsToLayer(**child)) continue;
        if (Object* touched = TouchedInTree(**child, point)) return touched;
    }
    return TakesTouchAt(object, point) ? &object : nullptr;
}

OverlayBatch& BatchFor(CanvasSpace space, Overlay& overlay) {
    if (space == CanvasSpace::Screen) return overlay.onScreen;
    return space == CanvasSpace::InWorld ? overlay.inWorld : overlay.overWorld;
}

}  // namespace

void CanvasStack::PinToScreen() {
    canvases.ForEachRunning([](Canvas& canvas) { canvas.PinToScreen(); });
}

void CanvasStack::Sort() {
    layers.clear();
    canvases.ForEachRunning([this](const Canvas& canvas) {
        if (const std::optional<Layer> layer = LayerOf(canvas)) layers.push_back(*layer);
    });
    // Distance is negated so that within one space and order the farther layers come first and
    // nearer ones are drawn over them: 10 gives -10, which sorts before -2. The id settles ties,
    // which std::sort would otherwise leave in no fixed order.
    const auto rank = [](const Layer& layer) {
        return std::make_tuple(layer.space, layer.order, -layer.distance, layer.root->Id());
    };
    std::sort(layers.begin(), layers.end(), [&](const Layer& a, const Layer& b) { return rank(a) < rank(b); });
    DropCoveredLayers();
}

void CanvasStack::DropCoveredLayers() {
    const auto top = std::find_if(layers.rbegin(), layers.rend(), [](const Layer& layer) {
        const Ref<ScreenCover> cover = layer.root->Get<ScreenCover>();
        return cover && cover->IsRunning();
    });
    // With layers A, B and C and a cover on B, base() points at C and prev at B, so only A is
    // erased.
    if (top != layers.rend()) layers.erase(layers.begin(), std::prev(top.base()));
}

std::optional<CanvasStack::Layer> CanvasStack::LayerOf(const Canvas& canvas) {
    if (!canvas.IsRunning()) return {};
    Layer layer{&canvas.Owner(), canvas.space, canvas.sortingOrder, 0, true};
    if (const Ref<Canvas> enclosing = canvas.Enclosing()) {
        const std::optional<Layer> outer = LayerOf(*enclosing);
        // A canvas has no layer when one around it is not running.
        if (!outer) return {};
        // An inner canvas with order 2 inside an outer one with 5 gets 5, so its own order cannot
        // put it below the outer one.
        layer = {layer.root, outer->space, std::max(layer.order, outer->order), outer->distance,
                 outer->takesTouches};
    } else if (canvas.space != CanvasSpace::Screen) {
        const Ref<Camera> camera = Camera::Main();
        if (camera) layer.distance = camera->WorldToScreen(layer.root->Position()).z;
    }
    // A raycaster on this canvas overrides what came from the outer one, in either direction.
    if (const Ref<Raycaster> raycaster = layer.root->Get<Raycaster>())
        layer.takesTouches = raycaster->IsEnabled();
    return layer;
}

void CanvasStack::Paint(Overlay& overlay) const {
    for (const Layer& layer : layers)
        PaintTree(*layer.root, InheritedAt(*layer.root), BatchFor(layer.space, overlay));
}

Ref<Object> CanvasStack::Touched(Vec2 point, bool inWorld) const {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (!layer->takesTouches || (layer->space != CanvasSpace::Screen) != inWorld) continue;
        if (Object* touched = TouchedInTree(*layer->root, point)) return touched;
    }
    return {};
}

}  // namespace spud
