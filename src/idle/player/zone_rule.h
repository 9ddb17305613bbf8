#pragma once

#include <span>
#include <string_view>

#include "platform/physics/collider.h"

namespace spud {

class CharacterCollision;
class IdleCharacterCollision;

/// What a character does in the zones of one tag. Any step may be null.
template <class Character>
struct ZoneRule {
    using Step = void (*)(Character& character, Collider& zone);

    std::string_view tag;
    Step enter = nullptr;
    Step stay = nullptr;  ///< every frame, while it is the remembered zone
    Step exit = nullptr;
    Step pass = nullptr;  ///< in place of `stay` while the player holds the stick
};

/// The zones that the player and the workers work alike.
std::span<const ZoneRule<CharacterCollision>> WorkZones();
/// What only the player does, after the step of WorkZones where both have the tag.
std::span<const ZoneRule<IdleCharacterCollision>> PlayerZones();

template <class Character>
void RunZoneStep(std::span<const ZoneRule<Character>> rules,
                 typename ZoneRule<Character>::Step ZoneRule<Character>::*step, Character& character,
                 Collider& zone) {
    for (const ZoneRule<Character>& rule : rules) {
        if (!zone.Owner().HasTag(rule.tag)) continue;
        if (rule.*step) (rule.*step)(character, zone);
        return;
    }
}

/// Lets the marker of a zone grow under the player, or settle back.
void SwellMarker(Object& marker, bool swollen);

// A zone finds what it belongs to by its place in the tree.

template <class T>
Ref<T> OnParentOf(const Collider& zone) {
    return zone.Owner().Parent()->Get<T>();
}

template <class T>
Ref<T> OnGrandparentOf(const Collider& zone) {
    return zone.Owner().Parent()->Parent()->Get<T>();
}

}  // namespace spud
