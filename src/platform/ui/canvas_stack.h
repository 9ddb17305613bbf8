#pragma once

#include <optional>
#include <vector>

#include "platform/render/overlay.h"
#include "platform/scene/roster.h"
#include "platform/ui/canvas.h"

namespace spud {

/// The canvases that are showing, from the bottom one to the top one: what they draw, and what is under a
/// point.
class CanvasStack {
public:
    void Add(Canvas& canvas) { canvases.Add(canvas); }
    void PinToScreen();
    /// Finds and orders the canvases as they stand now, for the calls below.
    void Sort();

    void Paint(Overlay& overlay) const;
    /// The topmost object that takes touches at a screen point, among the screen canvases or those in the
    /// world.
    Ref<Object> TouchedOnScreen(Vec2 point) const { return Touched(point, false); }
    Ref<Object> TouchedInWorld(Vec2 point) const { return Touched(point, true); }

private:
    struct Layer {
        Object* root;
        CanvasSpace space;
        int order;
        float distance;  ///< from the camera, for a world canvas
        bool takesTouches;
    };

    static std::optional<Layer> LayerOf(const Canvas& canvas);
    void DropCoveredLayers();
    Ref<Object> Touched(Vec2 point, bool inWorld) const;

    Roster<Canvas> canvases;
    std::vector<Layer> layers;
};

}  // namespace spud
