#pragma once

#include "platform/scene/component.h"

namespace spud {

/// Base of a mini game.
class PlayableGame : public Component {
public:
    virtual void Process() = 0;
};

/// The outline to start a mini game from.
class MiniGameExample : public PlayableGame {
public:
    enum class States { Wait, GoToArea, Play };

    States state = States::Wait;

    void Process() override {}
};

}  // namespace spud
