/*
 * Puts a pointer on the screen for each machine and cash desk that the pads sell, bought or not.
 * Each pointer aims at an invisible target object above its place and starts switched off; the
 * machine or the desk's line keeps the reference to it.
 */
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/guidance/guidance.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/pictures.h"
#include "idle/customers/line.h"
#include "idle/customers/payment.h"
#include "idle/production/packaging_machine.h"
#include "meta/item_pointer.h"
#include "platform/render/sprite_atlas.h"
#include "shell/game_components.h"

namespace spud {
namespace {

ItemPointer& AddPointer(Object& layer, Object& target, std::string_view icon) {
    // The name comes from the target's parent, so a target must be a child of something.
    Object& root = AddWidget(layer, target.Parent()->name + "Pointer");
    auto& pointer = root.Add<ItemPointer>();
    pointer.target = target;
    pointer.arrow = SpriteNamed("pointer_badge");
    pointer.sign = SpriteNamed("pointer_pin");
    Object& picture = AddImage(root, "Pointer", "pointer_pin", Centered({150, 150})).Owner();
    picture.Add<Pulse>(0.05f, 0.9f);
    AddIcon(picture, "Icon", icon, Centered({68, 68}));
    root.SetActive(false);
    return pointer;
}

}  // namespace

Object& AddItemPointers(RestaurantParts& parts) {
    // One below the HUD, so that the HUD is drawn over the pointers.
    Object& canvas = MakeScreenCanvas(parts.scene.Add("ItemPointers"), canvas_order::kHud - 1);
    for (const Ref<MachineBase>& machine : AllForSale<MachineBase>(parts)) {
        const bool packs = static_cast<bool>(machine->Owner().Get<ChickenBucketPackagingMachine>());
        Object& target = machine->Owner().AddChild("PointerTarget", {0, 4.2f, 0});
        machine->itemPointer = AddPointer(canvas, target, packs ? "package" : "fries");
    }
    for (const Ref<Payment>& desk : AllForSale<Payment>(parts)) {
        Object& target = desk->line->Owner().AddChild("PointerTarget");
        const Vec3 zone = desk->Owner().Position();
        target.SetPosition(zone + kUp * 2.0f);
        // The position tells the two kinds of desk apart: (14.7, 6.25) lies in the packaging
        // corner and (1.4, 6.7) does not.
        const bool forCars = plan::kPackagingCorner.Contains({zone.x, zone.z});
        desk->line->itemPointer = AddPointer(canvas, target, forCars ? "car" : "register");
    }
    return canvas;
}

}  // namespace spud
