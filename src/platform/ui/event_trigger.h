#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/ui/controls.h"

namespace spud {

enum class TriggerType { PointerDown, Drag, PointerUp, PointerClick };

/// Turns what a finger does on its widget into events.
class EventTrigger : public Control {
public:
    struct Entry {
        TriggerType type;
        Event<> callback;
    };
    std::vector<Entry> entries;
};

}  // namespace spud
