#pragma once

// Treats: what the lounge and the character shop sell, the loose gems and the ball shelf.

#include "playtest/autopilot/errands.h"

namespace spud {

class Finger;

namespace chores {

void BuyTreats(ErrandBoard& board);
void PickUpGems(ErrandBoard& board);
/// Once a visit. BinRubbish gets rid of the balls.
void TryBallShelf(ErrandBoard& board);

// Panel handlers.
bool AnswerUpgradeDesk(Finger& finger);
/// This one also opens its panel.
bool ShopForCharacter(Finger& finger);

}  // namespace chores
}  // namespace spud
