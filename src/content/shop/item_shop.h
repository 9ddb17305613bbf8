#pragma once

namespace spud {

class Object;
class OpenShop;
struct GameData;

/// Adds the item shop's managers and, under them, its panel. Answers with the panel, which starts closed.
Object& AddItemShop(Object& parent, const GameData& data, OpenShop& opener);

}  // namespace spud
