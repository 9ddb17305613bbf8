#pragma once

#include <vector>

#include "platform/render/material.h"

namespace spud {

class Object;
struct GameData;

/// Lets a potato wear the selected skin. Call it once the potato is turned as it rides and "_Holder" has its
/// four models: the hats go after them.
void AddPotatoSkins(Object& potato, const GameData& data);
/// The plain potato's eight materials, in the order of GManager::PotatoMats.
std::vector<Material> DefaultPotatoMats();

/// A whole, raw potato in that skin, centred on its parent.
Object& AddPotatoLook(Object& parent, const GameData& data, int skin);
Sprite PotatoSkinPortrait(const GameData& data, int skin);

}  // namespace spud
