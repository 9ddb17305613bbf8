#pragma once

// Looking at the scene from outside. Unlike the game's own searches, these see inactive objects too.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace spud {

/// In the order of the hierarchy.
std::vector<Object*> ObjectsWhere(const std::function<bool(Object&)>& matches);

/// By "#" and an id, or by the end of a path of names, preferring an active match. Throws a PlayError when
/// there is none.
Object& ResolveObject(std::string_view name);

/// Whether the object has a component of the class so named, or of one derived from it.
bool HasComponentNamed(const Object& object, std::string_view className);

/// Whether it is a button that a finger could press now.
bool IsPressableButton(Object& object);

}  // namespace spud
