// The gift wheel, the special animal and the tip jar.

#include "idle/player/character_stack.h"
#include "idle/tags.h"
#include "meta/daily_task_manager.h"
#include "meta/gift_wheel.h"
#include "meta/special_animal.h"
#include "meta/tip_jar.h"
#include "platform/ui/button.h"
#include "playtest/autopilot/chores/chores.h"
#include "playtest/autopilot/menus.h"
#include "playtest/scene_query.h"
#include "shell/game_components.h"

namespace spud::chores {
namespace {

/// The way back from the yard runs through the garden, whose barriers the mesh knows nothing of.
bool IsGardenOpen() {
    return ObjectsWhere([](Object& object) {
               return object.name == "Closed" && object.IsActive() && object.Parent() &&
                      object.Parent()->name == "Garden";
           })
        .empty();
}

/// The yard is a long way off, so it goes with empty hands, and not before the counter is open.
bool HasTimeForYard() { return Registry().payDesk && PlayerHands().HandCount() == 0 && IsGardenOpen(); }

}  // namespace

void VisitGiftWheel(ErrandBoard& board) {
    if (!HasTimeForYard()) return;
    for (Object* zone : board.Tagged(Tags::RVGiftWheel)) {
        const Ref<RVGiftWheel> wheel = zone->GetInParent<RVGiftWheel>();
        board.Offer({.place = zone,
                     .urgency = urgency::kSpare,
                     .isDone = [wheel] { return !wheel->HasFreeSpin(); },
                     .grows = true,
                     .patience = 1});
    }
}

void VisitAnimal(ErrandBoard& board) {
    const Ref<SpecialAnimal> animal = HasTimeForYard() ? FindByType<SpecialAnimal>() : nullptr;
    if (animal) board.Offer({animal->Owner(), urgency::kSpare, [] { return false; }, true});
}

void CollectTips(ErrandBoard& board) {
    const auto& tasks = Registry().dailyTaskManagerChickenRestaurant;
    if (!tasks || !tasks->IsWaitingFor(Missions::CollectTips)) return;
    for (Object* zone : board.Tagged(Tags::TipJar)) {
        const Ref<TipJarRV> jar = zone->GetInParent<TipJarRV>();
        board.Offer({zone, urgency::kRoutine, [jar] { return !jar->IsAdAvailable(); }, true});
    }
}

bool TakeFreeSpin(Finger& finger) {
    const Ref<RVGiftWheel> wheel = FindByType<RVGiftWheel>();
    if (!wheel || !wheel->IsOpen()) return false;
    return TapOrWait(finger, *wheel->Owner().Find("ShelfUpgradeOverlayCanvas/Canvas/SpinButton"));
}

bool AnswerAnimal(Finger& finger) {
    const Ref<SpecialAnimalPopup> popup = FindByType<SpecialAnimalPopup>();
    return popup && TapOrWait(finger, popup->normalButton->Owner());
}

}  // namespace spud::chores
