#pragma once

namespace spud {

class CanvasGroup;
class Object;

/// Adds the gear and the restaurant's settings window, and answers with the gear.
Object& AddRestaurantSettings(Object& screenCanvas, CanvasGroup& stick);

}  // namespace spud
