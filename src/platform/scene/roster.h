#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace spud {

/// The components that a system drives, in the order they joined. A component joins once, when it is
/// created, and drops out by being destroyed.
template <class T>
class Roster {
public:
    void Add(T& member) {
        // Without this, a roster that nobody walks (nothing is drawn, say) would grow for ever.
        if (members.size() == members.capacity() && walks == 0) DropDestroyed();
        members.emplace_back(member);
    }

    /// Visits the running members, those that join meanwhile included. An exception is logged.
    template <class Visit>
    void ForEachRunning(Visit&& visit) {
        bool sawDestroyed = false;
        ++walks;
        for (size_t i = 0; i < members.size(); ++i) {
            T* member = members[i].Get();
            sawDestroyed |= !member;
            if (member && member->IsRunning()) member->Guard([&] { visit(*member); });
        }
        if (--walks == 0 && sawDestroyed) DropDestroyed();
    }

private:
    void DropDestroyed() {
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> members;
    int walks = 0;
};

}  // namespace spud
