/*
 * Builds the JSON in which playtest reports scene objects. The fields of any object come first,
 * then AddInterfaceFields adds those that depend on which interface components it holds, so a key
 * that is absent means that the component is too. The list form describes its objects one by one,
 * in the order given.
 */
#include "playtest/describe.h"

#include <nlohmann/json.hpp>

#include "platform/core/format.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace spud {
namespace {

Json ComponentNames(const Object& object) {
    Json names = Json::array();
    for (const auto& held : object.Components()) {
        // On a reference to a polymorphic object typeid gives the class of the object itself, so
        // the derived name is reported and not Component.
        const Component& component = *held;
        names.push_back(TypeName(typeid(component)));
    }
    return names;
}

void AddInterfaceFields(const Object& object, Json& json) {
    if (const auto text = object.Get<Text>()) json["text"] = text->GetText();
    if (const auto image = object.Get<Image>()) json["fill"] = image->FillAmount();
    if (const auto control = object.Get<Control>()) json["interactable"] = control->interactable;

    const Ref<Widget> widget = object.Get<Widget>();
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    if (!widget || !canvas || canvas->space != CanvasSpace::Screen) return;
    const Rect rect = widget->ScreenRect();
    // A corner and then the size, not two corners: from (10, 20) to (110, 70) gives [10, 20, 100,
    // 50].
    json["rect"] = {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y};
}

}  // namespace

Json Describe(const Object& object) {
    const Vec3 position = object.Position();
    Json json{{"id", object.Id()},
              {"path", object.Path()},
              {"tag", object.tag},
              {"active", object.IsActive()},
              {"position", {position.x, position.y, position.z}},
              {"components", ComponentNames(object)}};
    AddInterfaceFields(object, json);
    return json;
}

Json Describe(const std::vector<Object*>& objects) {
    Json list = Json::array();
    for (const Object* object : objects) list.push_back(Describe(*object));
    return list;
}

}  // namespace spud
