#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace spud {

/// A slot and the generation it had when it was handed out. The table of generations belongs to the
/// process, not to a game, so a static reference left over from an earlier game reads as absent.
class Handle {
public:
    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Trackable;
    static Handle Acquire();
    void Release() const;

    static const uint32_t* generations;
    uint32_t slot = 0;  ///< slot 0 is never handed out, and its generation is never 0
    uint32_t generation = 0;
};

/// Anything that a Ref can point at, or that can own event handlers, tweens and timed calls.
class Trackable {
public:
    Trackable() : handle(Handle::Acquire()) {}
    virtual ~Trackable() { handle.Release(); }
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    Handle GetHandle() const { return handle; }

private:
    Handle handle;
};

/// Thrown when an absent reference is used.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// `pointerType` is the type of a pointer to the target, which is known even for a forward declaration.
    [[noreturn]] static void Throw(const std::type_info& pointerType, bool wasSet);
};

/// A weak reference. It tests as absent once its target is destroyed, and using it then throws.
/// T may be a forward declaration, or an interface that a Trackable implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), handle(pointer ? HandleOf(*pointer) : Handle{}) {}
    Ref(T& object) : target(&object), handle(HandleOf(object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target(other.Get()), handle(other.GetHandle()) {}

    explicit operator bool() const { return handle.IsAlive(); }
    /// The target, or null when absent.
    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle.IsAlive()) MissingReference::Throw(typeid(T*), handle != Handle{});
        return *target;
    }
    Handle GetHandle() const { return handle; }

    /// All absent references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    static Handle HandleOf(const T& object) {
        if constexpr (std::is_base_of_v<Trackable, T>) {
            return object.GetHandle();
        } else {
            return dynamic_cast<const Trackable&>(object).GetHandle();
        }
    }

    T* target = nullptr;
    Handle handle;
};

}  // namespace spud
