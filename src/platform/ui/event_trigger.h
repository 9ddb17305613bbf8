#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/ui/control.h"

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

private:
    void PointerDown(Vec2 /*point*/) override { Raise(TriggerType::PointerDown); }
    void PointerDragged(Vec2 /*point*/) override { Raise(TriggerType::Drag); }
    void PointerUp() override { Raise(TriggerType::PointerUp); }
    void Clicked() override { Raise(TriggerType::PointerClick); }
    void Raise(TriggerType type);
};

}  // namespace spud
