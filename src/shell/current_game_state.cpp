/*
 * Moves the state to Play on a pointer release, but only from Stop, so later releases change
 * nothing; the fail and success events set theirs whatever the state was.
 */
#include "shell/current_game_state.h"

#include "platform/core/input.h"
#include "shell/ui_manager.h"

namespace spud {

void CurrentGameState::Created() {
    UIManager::OnFail.Subscribe(*this, &CurrentGameState::Fail);
    UIManager::OnSuccess.Subscribe(*this, &CurrentGameState::Succes);
}

void CurrentGameState::Update() {
    if (state == GameState::Stop && Input().GetPointer().released) StartGame();
}

}  // namespace spud
