/*
 * Forwards sequences and timed calls to the current Scheduler, with this component as their owner,
 * and turns its flags and its object's activity into hooks. CreateIfDue has to come before
 * RefreshRunning, which treats a component that was not created as not running.
 */
#include "platform/scene/component.h"

#include "platform/core/format.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace spud {

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

SequenceId Component::Run(Sequence sequence) { return Scheduler::Current().Start(*this, std::move(sequence)); }

void Component::Stop(SequenceId id) { Scheduler::Current().Stop(id); }

void Component::CallLater(std::string_view name, float delay, std::function<void()> call) {
    // An interval of 0 makes the call a single one: the scheduler drops the entry once it has run.
    CallRepeating(name, delay, 0, std::move(call));
}

void Component::CallRepeating(std::string_view name, float delay, float interval, std::function<void()> call) {
    Scheduler::Current().Schedule(*this, name, delay, interval, std::move(call));
}

void Component::CancelCalls(std::string_view name) { Scheduler::Current().Cancel(*this, name); }

bool Component::IsCallPending(std::string_view name) const {
    return Scheduler::Current().IsScheduled(*this, name);
}

std::string Component::Describe() const { return TypeName(typeid(*this)) + " on " + owner->Path(); }

void Component::CreateIfDue() {
    if (created || dying || !owner->IsActive()) return;
    created = true;
    Guard([this] { Created(); });
}

void Component::RefreshRunning() {
    const bool shouldRun = created && enabled && !dying && owner->IsActive();
    if (shouldRun == running) return;
    // Set before the hook, so that a hook which calls SetEnabled compares against the new state
    // and does not repeat itself.
    running = shouldRun;
    if (running && !started) World::Current().waitingToStart.emplace_back(this);
    Guard([this] { running ? Enabled() : Disabled(); });
}

}  // namespace spud
