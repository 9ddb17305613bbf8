#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/scene/object.h"

// What tells the player where to stand and what is wrong: marks on the floor, and signs in the air.

namespace spud {

class BoxCollider;
class BuyNewThingStarValue;
class Image;
class PaymentPad;

struct ZoneLook {
    std::string_view icon;
    Color color;
    bool hasRing = false;
    float width = 2.1f;  ///< metres; it is square
};

struct FloorZone {
    Object& canvas;   ///< a child of the station
    Object& trigger;  ///< a child of the canvas
    BoxCollider& collider;
    Ref<Image> ring;
};

/// A square canvas that lies on the floor, at 128 reference pixels to the metre.
Object& AddFloorCanvas(Object& parent, std::string name, Vec3 position, float width);

/// A marked square that lights up while the player stands in it. The rules find a zone's station on its
/// trigger's parent or grandparent.
FloorZone AddFloorZone(Object& station, std::string canvasName, std::string triggerName, std::string_view tag,
                       Vec3 position, const ZoneLook& look);

/// Draws a price and an icon on the floor at `trigger`, gives that a collider, and wires all of it to `pad`.
void AddPriceMarker(Object& trigger, PaymentPad& pad, std::string_view icon);

/// Draws what a pad shows in place of its price until a star level, and wires it to `gate`.
void AddLockMarker(Object& pad, BuyNewThingStarValue& gate, std::string_view icon);

/// A canvas that faces the camera and is never hidden, `size` reference pixels large at 128 to the metre.
Object& AddFloatingCanvas(Object& parent, std::string name, Vec3 position, Vec2 size);
/// A bubble that holds an icon. Its tail points at `position`.
Object& AddIconSign(Object& parent, std::string name, Vec3 position, std::string_view icon);
/// Says what is wanted here.
Object& AddEmptySign(Object& parent, Vec3 position, std::string_view icon = "fries");
Object& AddFullSign(Object& parent, Vec3 position);

}  // namespace spud
