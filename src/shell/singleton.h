#pragma once

#include <mutex>

#include "platform/scene/component.h"

namespace spud {

/// Logs that `duplicate` is a second instance, and destroys its object.
void RefuseDuplicateSingleton(Component& duplicate);

/// Base of the scene managers. It only registers: it never makes an instance and never keeps one alive.
/// A subclass that overrides Created runs this one first, and finishes its own work even when refused.
template <class T>
class Singleton : public Component {
public:
    /// Absent until one is created, and again once that one is destroyed.
    static Ref<T> Instance() { return instance; }

protected:
    void Created() override {
        const std::scoped_lock registering(_lock);
        if (instance && instance.Get() != this) return RefuseDuplicateSingleton(*this);
        instance = static_cast<T*>(this);
    }

private:
    /// Makes the test and the registration one step. Each manager type has its own.
    static inline std::mutex _lock;
    static inline Ref<T> instance;
};

}  // namespace spud
