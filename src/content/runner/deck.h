#pragma once

#include "content/runner/scenery.h"

namespace spud {

class Object;
struct DeckSpec;

/// Adds a deck with its springboard and its slide, for a line that runs at `speed`, to a parent at the origin.
/// Answers with the object, also at the origin, that all which stands on the deck belongs under.
Object& AddDeck(Object& parent, const DeckSpec& deck, Theme theme, float speed);

}  // namespace spud
