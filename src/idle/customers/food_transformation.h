#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace spud {

/// Makes what a product turns into. The answer is absent for a product that turns into nothing.
class FoodTransformation : public Component {
public:
    Ref<Object> SpawnDirtyFood(std::string_view tag, Vec3 position);
    Ref<Object> SpawnCookedFood(std::string_view /*tag*/, Vec3 /*position*/) { return {}; }
};

}  // namespace spud
