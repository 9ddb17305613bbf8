#pragma once

namespace spud {

class Object;

/// The rules that stand on the outside services: rewarded videos, the A/B switch, social start-up, haptics and
/// the billboard pool. `parent` must survive scene loads. A billboard is a poster 1 high, centred on its anchor
/// and facing -z; the anchor's scale sizes it.
void AddOutsideServices(Object& parent);

}  // namespace spud
