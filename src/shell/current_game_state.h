#pragma once

#include "platform/scene/component.h"

namespace spud {

enum class GameState { Stop, Play, Fail, Succes, Wait, Final };

/// Follows the level screen's events, and starts play at the first release of the pointer.
class CurrentGameState : public Component {
public:
    GameState state = GameState::Stop;

    void StartGame() { state = GameState::Play; }
    void Succes() { state = GameState::Succes; }
    void Fail() { state = GameState::Fail; }

private:
    void Created() override;
    void Update() override;
};

}  // namespace spud
