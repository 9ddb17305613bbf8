#pragma once

#include <stdexcept>

namespace spud {

/// Base of the runtime's systems. One engine runs at a time and owns one of each, so game code reaches a
/// system through a short free function (`Time()`, `Prefs()`) instead of carrying the engine around.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static bool Exists() { return current != nullptr; }
    static T& Current() {
        if (!current) throw std::logic_error("No engine is running");
        return static_cast<T&>(*current);
    }

protected:
    Ambient() {
        if (current) throw std::logic_error("Only one engine can run at a time");
        current = this;
    }
    ~Ambient() { current = nullptr; }

private:
    static inline Ambient* current = nullptr;
};

}  // namespace spud
