#include "platform/ui/event_trigger.h"

namespace spud {

void EventTrigger::Raise(TriggerType type) {
    // A handler may add or remove entries.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].type == type) entries[i].callback.Raise();
    }
}

}  // namespace spud
