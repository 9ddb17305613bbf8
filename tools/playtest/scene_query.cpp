/*
 * Finds objects by walking the whole hierarchy from the roots and testing each with a predicate,
 * active or not. ResolveObject builds on that walk to turn the text of a command into one object,
 * while the component test compares class names along the inheritance chain using runtime type
 * information. The pointers returned are borrowed from the scene, so they should be used before
 * another frame runs.
 */
#include "playtest/scene_query.h"

#include <cxxabi.h>

#include <algorithm>

#include "platform/core/format.h"
#include "platform/scene/world.h"
#include "platform/ui/controls.h"
#include "platform/ui/interface.h"
#include "playtest/finger.h"

namespace spud {
namespace {

// Matches names from the end of the path upwards. For "Shop/Buy" the object must be called Buy,
// then "/" is required and the parent is tested against "Shop". "BigBuy" does not match Buy, since
// "Big" does not end in a slash.
bool PathEndsWith(const Object& object, std::string_view path) {
    if (!path.ends_with(object.name)) return false;
    path.remove_suffix(object.name.size());
    if (path.empty()) return true;
    return path.ends_with('/') && object.Parent() &&
           PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

/// The compiler's own type information lists the bases, so components need not declare their names.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view className) {
    const std::string name = TypeName(type);
    // The name without its template arguments counts too, so "Pool" finds a Pool<Coin>.
    if (name == className || name.substr(0, name.find('<')) == className) return true;
    // The C++ ABI describes a class with one plain base by this type, and several or virtual bases
    // by the one below. A class without bases is neither, which ends the recursion.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, className);
    }
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    if (!several) return false;
    const abi::__base_class_type_info* bases = several->__base_info;
    // __base_info is declared with a single element but is followed by the others; the real length
    // is __base_count.
    return std::any_of(bases, bases + several->__base_count,
                       [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, className); });
}

}  // namespace

std::vector<Object*> ObjectsWhere(const std::function<bool(Object&)>& matches) {
    std::vector<Object*> found;
    for (Object* root : World::Current().Roots()) {
        root->ForEachInTree([&](Object& object) {
            if (matches(object)) found.push_back(&object);
        });
    }
    return found;
}

Object& ResolveObject(std::string_view name) {
    // "#12" gives 12. Anything that does not parse to a positive number is treated as a path
    // instead.
    const int id = name.starts_with('#') ? ParseInt(name.substr(1)).value_or(0) : 0;
    const std::vector<Object*> found = ObjectsWhere([&](const Object& object) {
        return id > 0 ? object.Id() == static_cast<uint64_t>(id) : PathEndsWith(object, name);
    });
    if (found.empty()) throw PlayError("there is no object '" + std::string(name) + "'");
    const auto active = std::find_if(found.begin(), found.end(), [](const Object* o) { return o->IsActive(); });
    // Among several matches the first active one in hierarchy order wins; if all are inactive, the
    // first of them is returned.
    return active != found.end() ? **active : *found.front();
}

bool HasComponentNamed(const Object& object, std::string_view className) {
    return std::any_of(object.Components().begin(), object.Components().end(), [&](const auto& held) {
        const Component& component = *held;
        return IsOrDerivesFrom(typeid(component), className);
    });
}

bool IsPressableButton(Object& object) {
    if (!object.IsActive()) return false;
    const Ref<Button> button = object.Get<Button>();
    // The test for a pressable point comes last because it is the slow one.
    return button && button->IsUsable() && Interface::Current().PressablePoint(object);
}

}  // namespace spud
