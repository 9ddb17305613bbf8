#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace spud {

/// Names one subscription, for removing a handler that is not a member function.
enum class Subscription : uint32_t { None };

/// A list of handlers, each with an owner. Handlers run in the order added, the same one may be added
/// twice, and those of a destroyed owner are gone.
template <class... Args>
class Event {
public:
    /// `handler` is a member function of `owner`, or anything callable.
    template <class Owner, class Handler>
    Subscription Subscribe(Owner& owner, Handler handler) {
        Entry entry{owner.GetHandle(), static_cast<Subscription>(++lastId), {}, {}};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            entry.method = KeyOf(handler);
            entry.call = [&owner, handler](Args... args) { (owner.*handler)(args...); };
        } else {
            entry.call = std::move(handler);
        }
        Edit().push_back(std::move(entry));
        return static_cast<Subscription>(lastId);
    }

    /// Removes the latest subscription of this member function, if there is one.
    template <class Method>
    void Unsubscribe(const Trackable& owner, Method method) {
        RemoveLast([&](const Entry& e) { return e.owner == owner.GetHandle() && e.method == KeyOf(method); });
    }
    void Unsubscribe(Subscription id) {
        RemoveLast([id](const Entry& e) { return e.id == id; });
    }
    void Clear() { entries.reset(); }

    /// Calls the handlers that were subscribed when the raise began.
    void Raise(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.owner.IsAlive()) Guarded([&] { entry.call(args...); });
        }
    }

    int HandlerCount() const {
        if (!entries) return 0;
        const auto alive = [](const Entry& e) { return e.owner.IsAlive(); };
        return static_cast<int>(std::count_if(entries->begin(), entries->end(), alive));
    }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;
    struct Entry {
        Handle owner;
        Subscription id;
        MethodKey method;
        std::function<void(Args...)> call;
    };
    using Entries = std::vector<Entry>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    /// The list, copied first if a raise is walking it.
    Entries& Edit() {
        if (!entries) entries = std::make_shared<Entries>();
        if (entries.use_count() > 1) entries = std::make_shared<Entries>(*entries);
        std::erase_if(*entries, [](const Entry& e) { return !e.owner.IsAlive(); });
        return *entries;
    }

    template <class Matches>
    void RemoveLast(Matches matches) {
        Entries& list = Edit();
        const auto found = std::find_if(list.rbegin(), list.rend(), matches);
        if (found != list.rend()) list.erase(std::next(found).base());
    }

    std::shared_ptr<Entries> entries;
    uint32_t lastId = 0;
};

}  // namespace spud
