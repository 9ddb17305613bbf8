#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/scene/sequence.h"

namespace spud {

class Collider;
class Object;

/// A piece of behaviour or data on an Object. Its life: Created, Enabled, Started, then the per-frame hooks,
/// Disabled and Enabled any number of times, Destroyed.
class Component : public Trackable {
public:
    /// The object that this component sits on.
    Object& Owner() const { return *owner; }

    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running; }

    /// Runs a sequence up to its first wait. It ends when this component is destroyed or its object is
    /// deactivated, and does not start on an inactive object. Disabling the component does not end it.
    SequenceId Run(Sequence sequence);
    void Stop(SequenceId id);
    void StopAllSequences() { ++sequenceEpoch; }

    /// Delayed and repeating calls run on game time, survive deactivation and end with this component.
    void CallLater(float delay, std::function<void()> call) { CallLater({}, delay, std::move(call)); }
    void CallLater(std::string_view name, float delay, std::function<void()> call);
    void CallRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
    /// Without a name, all of this component's calls.
    void CancelCalls(std::string_view name = {});
    bool IsCallPending(std::string_view name) const;

    /// Like Guarded, and the log line names this component.
    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            Log(LogLevel::Exception, error.what(), Describe());
        }
    }
    /// "Class on Path/Of/Object".
    std::string Describe() const;

    // Contacts reach every component of the object, disabled ones too.
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerStayed(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}
    /// The pointer went down on this object's collider, and that press ended.
    virtual void ColliderPressed() {}
    virtual void ColliderReleased() {}

protected:
    /// As soon as it is added, also while its tree is being built. Only for what must hold even on objects
    /// that have never been active, such as layout: its references are not set yet.
    virtual void Attached() {}
    /// Its object, or one above it, was given another parent; active or not.
    virtual void Reparented() {}
    /// Once, when the object is first active in the hierarchy, even if this component is disabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first update.
    virtual void Started() {}
    virtual void Disabled() {}
    /// Only if it was created. References to whatever is destroyed along with it still work.
    virtual void Destroyed() {}
    /// The application quits or goes to the background. It may come back and play on.
    virtual void Quitting() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    enum Hook : uint8_t { kPhysicsStepHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };

    // Override these freely. The first call that lands here takes the component off that hook's list.
    virtual void PhysicsStep() { unusedHooks |= kPhysicsStepHook; }
    virtual void Update() { unusedHooks |= kUpdateHook; }
    virtual void LateUpdate() { unusedHooks |= kLateUpdateHook; }

    void CreateIfDue();
    void RefreshRunning();

    Object* owner = nullptr;
    uint64_t buildOrder = 0;
    uint32_t sequenceEpoch = 0;  ///< sequences begun in an earlier epoch have ended
    uint8_t unusedHooks = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool dying = false;
};

}  // namespace spud
