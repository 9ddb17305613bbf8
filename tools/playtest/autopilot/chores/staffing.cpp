// Hiring, and buying levels.

#include "economy/gem_manager.h"
#include "idle/building/upgrades.h"
#include "idle/staff/worker.h"
#include "idle/tags.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "playtest/autopilot/chores/chores.h"
#include "playtest/autopilot/menus.h"
#include "services/video_offer.h"
#include "shell/game_components.h"

namespace spud::chores {

void HireWorkers(ErrandBoard& board) {
    for (Object* zone : board.Tagged(Tags::BuyWorker)) {
        const Ref<Worker> worker = zone->GetInParent<Worker>();
        const auto outOfReach = [worker] {
            return GemManager::Instance()->currencyAmount < worker->needDiamondCount &&
                   !VideoOffer::IsAvailable();
        };
        board.Offer({.place = zone, .urgency = urgency::kFirst, .isDone = outOfReach, .patience = 3});
    }
}

bool AnswerHiringPanel(Finger& finger) {
    for (const Ref<Worker>& worker : FindAllByType<Worker>()) {
        // The stick is back once a video has ended without its reward; another try would end the same way.
        if (!worker->buyWorkerCanvas->IsActive() || Registry().joystickCanvas->IsActive()) continue;
        return TryTap(finger, worker->buyButton->Owner()) || TryTap(finger, worker->adButton->Owner());
    }
    return false;
}

void BuyUpgrades(ErrandBoard& board) {
    for (Object* zone : board.Tagged(Tags::UpgradeAreas)) {
        const Ref<UpgradeAreaNew> pad = zone->Get<UpgradeAreaNew>();
        // The repeats of the last level never end, and would eat what the chain needs.
        if (pad->upgrades->LevelsBought() >= pad->upgrades->UpgradeCount()) continue;
        board.Offer({zone, urgency::kFirst - urgency::kSpare,
                     [pad] { return pad->Cost() - pad->OpenedPart() > WalletBalance(); }});
    }
}

}  // namespace spud::chores
