/*
 * Holds the helpers that are not templates: moving an object along one world axis, and finding or
 * clearing an event trigger's entry by type.
 */
#include "shell/extension_methods.h"

#include "platform/scene/object.h"

namespace spud {
inline namespace ExtensionMethods {
namespace {

Vec3 ChangeAxis(Object& object, int axis, float value) {
    // The whole position is read and written back, so the other two coordinates keep their values.
    Vec3 position = object.Position();
    position[axis] = value;
    object.SetPosition(position);
    return position;
}

}  // namespace

Vec3 ChangeX(Object& object, float x) { return ChangeAxis(object, 0, x); }

Vec3 ChangeY(Object& object, float y) { return ChangeAxis(object, 1, y); }

Vec3 ChangeZ(Object& object, float z) { return ChangeAxis(object, 2, z); }

EventTrigger::Entry* FindEntry(EventTrigger& trigger, TriggerType type) {
    for (EventTrigger::Entry& entry : trigger.entries) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

// Clears the callbacks but leaves the entry in the list, where AddListener finds it and uses it
// again. Without such an entry nothing happens.
void RemoveAllListeners(EventTrigger& trigger, TriggerType type) {
    if (EventTrigger::Entry* entry = FindEntry(trigger, type)) entry->callback.Clear();
}

}  // namespace ExtensionMethods
}  // namespace spud
