#pragma once

// What the restaurant's chores are written with.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace spud {

class CharacterStack;

/// How much an errand matters. Each metre of the way there takes one off.
namespace urgency {
inline constexpr float kIdle = -100;    ///< a place to wait
inline constexpr float kSpare = 10;     ///< worth doing when nothing else is
inline constexpr float kRoutine = 25;   ///< will be needed soon
inline constexpr float kPressing = 40;  ///< a customer is waiting for it
inline constexpr float kFirst = 70;     ///< money is lost while it is left
}  // namespace urgency

/// Go there, let go of the stick, and stand until it is done.
struct Errand {
    Ref<Object> place;
    float urgency = 0;
    /// Asked in every frame, on the way too, for as long as the place is active.
    std::function<bool()> isDone;
    bool grows = false;        ///< gains one a second since the last errand there, so that it gets its turn
    bool stopsAtEdge = false;  ///< the place is a zone with furniture in its middle
    double patience = 6;       ///< seconds of standing, after which it is given up
};

/// The restaurant at one glance, and the errands that the chores see in it.
class ErrandBoard {
public:
    /// Forgets the errands, and looks at the scene anew.
    void Refresh();
    /// The active objects with that tag.
    std::vector<Object*> Tagged(std::string_view tag) const;
    /// One that is done already is left out, so a chore need not test that twice.
    void Offer(Errand errand);
    const std::vector<Errand>& Offers() const { return offers; }

private:
    void Gather(Object& object);

    std::vector<Object*> tagged;
    std::vector<Errand> offers;
};

/// Offers an errand for each place where its kind of work is waiting.
using Chore = void (*)(ErrandBoard& board);

// The player.
CharacterStack& PlayerHands();
int RoomInHand();
int CountInHand(std::string_view tag);
bool HoldsAnyOf(const std::vector<std::string>& tags);
float WalletBalance();

}  // namespace spud
