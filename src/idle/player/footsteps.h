#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace spud {

/// The marker that a character's clips carry wherever a foot comes down.
inline constexpr std::string_view kFootStepEvent = "FootStep";

class FloorType : public Component {
public:
    enum class Types { None, Cocrete /* concrete */, Water };

    Types type = Types::None;
};

/// Beside a collider: what a step on it sounds like.
class Floor : public FloorType {};

/// Beside a small trigger at a character's feet: the type of the floor last stood on.
class IdleCharacterFloorTrigger : public FloorType {
public:
    void TriggerStayed(Collider& other) override;
};

/// On a model, which has its probe as the child "FloorTrigger".
class IdleCharacterAnimationEvents : public Component {
public:
    void FootStep();

private:
    void Created() override;

    Ref<IdleCharacterFloorTrigger> floorTrigger;
};

}  // namespace spud
