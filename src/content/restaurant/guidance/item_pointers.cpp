#include "content/restaurant/floor_plan.h"
#include "content/restaurant/guidance/guidance.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/hud_layout.h"
#include "content/ui/pictures.h"
#include "idle/customers/line.h"
#include "idle/customers/payment.h"
#include "idle/production/packaging_machine.h"
#include "meta/item_pointer.h"
#include "platform/render/sprite_atlas.h"
#include "shell/game_components.h"

namespace spud {
namespace {

using KeepOuts = std::vector<ItemPointer::KeepOut>;

constexpr Vec2 kDownwards{0, -1};
constexpr float kTaskCardOverhang = 72;  ///< reference pixels by which it is wider than a side button

KeepOuts AddKeepOuts(Object& area, const RestaurantParts& parts) {
    const auto room = [&area](const Placement& place) {
        return AddWidget(area, "KeepOut", place).Get<Widget>();
    };
    // Each reaches past the screen's edge, so that nothing slips by behind a notch.
    const float topRow = -hud::RightSlot(0).position.y + hud::kSideButtonSize / 2;
    const float columnFoot = -hud::LeftSlot(3).position.y + hud::kSideButtonSize / 2;
    const Vec2 column{2 * hud::kSideInset + hud::kSideButtonSize, 2 * columnFoot};
    const float shopFoot = -hud::RightSlot(1).position.y + hud::kSideButtonPitch / 2;

    KeepOuts keepOuts{{room(At(kTopCenter, {0, 0}, {2000, 2 * topRow})), kDownwards},
                      {room(At(kTopLeft, {kTaskCardOverhang, 0}, column)), {1, 0}},
                      {room(At(kTopRight, {0, 0}, {column.x, 2 * shopFoot})), kDownwards}};
    keepOuts.push_back({parts.registry.helperUI->Find("Background")->Get<Widget>(), kDownwards});
    return keepOuts;
}

ItemPointer& AddPointer(Object& layer, const KeepOuts& keepOuts, Object& target, std::string_view icon) {
    Object& root = AddWidget(layer, target.Parent()->name + "Pointer");
    auto& pointer = root.Add<ItemPointer>();
    pointer.target = target;
    pointer.keepOuts = keepOuts;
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
    Object& canvas = MakeScreenCanvas(parts.scene.Add("ItemPointers"), canvas_order::kHud - 1);
    const KeepOuts keepOuts = AddKeepOuts(AddSafeArea(canvas), parts);
    for (const Ref<MachineBase>& machine : AllForSale<MachineBase>(parts)) {
        const bool packs = static_cast<bool>(machine->Owner().Get<ChickenBucketPackagingMachine>());
        Object& target = machine->Owner().AddChild("PointerTarget", {0, 4.2f, 0});
        machine->itemPointer = AddPointer(canvas, keepOuts, target, packs ? "package" : "fries");
    }
    for (const Ref<Payment>& desk : AllForSale<Payment>(parts)) {
        Object& target = desk->line->Owner().AddChild("PointerTarget");
        const Vec3 zone = desk->Owner().Position();
        target.SetPosition(zone + kUp * 2.0f);
        const bool forCars = plan::kPackagingCorner.Contains({zone.x, zone.z});
        desk->line->itemPointer = AddPointer(canvas, keepOuts, target, forCars ? "car" : "register");
    }
    return canvas;
}

}  // namespace spud
