/*
 * Keeps a fixed set of shelf balls that are hidden when taken and shown again one at a time, while
 * the player carries off copies. Both public ways to take a ball go through StackBall, which gets
 * a copy from GetLastBall, lists it in the chosen stack, flies it there and gives it a follower.
 * Update does the refilling, and the active state of the shelf balls is the only record of what is
 * left.
 */
#include "idle/production/ball_shelf.h"

#include "idle/player/character_stack.h"
#include "idle/player/stack_object.h"
#include "platform/core/game_clock.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"
#include "shell/game_components.h"
#include "shell/lists.h"
#include "shell/sound_manager_general.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

constexpr double kRefillTime = 6;     // seconds
constexpr float kFlightTime = 0.25f;  // seconds
constexpr float kBallStep = 7.6f;     // in the player's own units

}  // namespace

void BallDistributorManager::Started() { idleCharacterStack = Registry().player->Get<IdleCharacterStack>(); }

// Refilling searches from the back of the list, while taking searches from the front. The time is
// stored only when a ball reappears, so a full shelf keeps its old time: with the last refill at
// 10 s and a ball taken at 30 s, that ball is back on the next update.
void BallDistributorManager::Update() {
    if (Time().Now() - lastInstantiateTime < kRefillTime) return;
    for (auto ball = rafBalls.rbegin(); ball != rafBalls.rend(); ++ball) {
        if ((*ball)->IsActiveSelf()) continue;
        (*ball)->SetActive(true);
        lastInstantiateTime = Time().Now();
        return;
    }
}

// The copy takes its place and material from the shelf ball before that one is hidden. Null means
// that the whole shelf is hidden.
Ref<Object> BallDistributorManager::GetLastBall() {
    for (const Ref<Object>& ball : rafBalls) {
        if (!ball->IsActiveSelf()) continue;
        Object& copy = Instantiate(ballTemplate, ball->Position(), kNoRotation);
        copy.Get<MeshRenderer>()->material = ball->Get<MeshRenderer>()->material;
        ball->SetActive(false);
        return copy;
    }
    return nullptr;
}

void BallDistributorManager::GetBallToHand() {
    StackBall(*idleCharacterStack->handStackPoint, idleCharacterStack->handStackingList);
}

void BallDistributorManager::GetBallToBack() {
    StackBall(*idleCharacterStack->backStackPoint, idleCharacterStack->backStackingList);
}

void BallDistributorManager::StackBall(Object& point, std::vector<Ref<Object>>& stack) {
    const Ref<Object> ball = GetLastBall();
    if (!ball) return;
    ball->SetParent(point);
    stack.push_back(ball);
    // The ball is already in the list, so it counts itself: as the third in the stack it adds 7.6
    // * 3 = 22.8, and its follower gets index 3.
    const float height = point.Position().y + kBallStep * static_cast<float>(Count(stack));
    // The point is the parent only during the flight, which is a local move. On landing the ball
    // is detached, and the follower added below keeps its link to the point.
    Tween::LocalMove(*ball, {0, height, 0}, kFlightTime).OnComplete([ball] {
        ball->SetParent(nullptr);
        Vibrations::Stack(false);
    });

    auto& follower = ball->Add<StackObjectMovement>();
    follower.index = Count(stack);
    follower.followedCube = point;
    Vibrations::Stack(false);
    PlayLibraryEffect(&Sounds::stack);
}

}  // namespace spud
