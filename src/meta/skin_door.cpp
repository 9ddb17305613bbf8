/*
 * Offers a skin for a video when a potato touches the door. The line is stopped for the request
 * and started again on the reward, on the resume callback, or at once if the request is refused.
 */
#include "meta/skin_door.h"

#include "economy/item_shop_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "runner/swerve_controller.h"
#include "runner/track_tags.h"
#include "services/video_offer.h"

namespace spud {

void RVDoor::Created() {
    playerMovement = FindByTag(track_tags::kPlayer)->Get<SwerveController>();
    image->sprite = potatoType == PotatoTypes::Plomina ? plominaSprite : rostavoSprite;
}

void RVDoor::APotatoInteract() {
    // Switched off first, so the potatoes that follow cannot ask again, even when no video was
    // ready.
    collider->SetEnabled(false);
    if (!VideoOffer::IsAvailable()) return;

    // Stopped first: a free video is over, and has restored the speeds, before the request returns.
    playerMovement->StopPotatoes();
    const auto resume = [this] { playerMovement->SetFirstgSpeed(); };
    if (!VideoOffer::Request(
            *this, [this] { Events_onRewardedVideoAdRewardedEvent(); }, resume))
        resume();
}

void RVDoor::Events_onRewardedVideoAdRewardedEvent() {
    playerMovement->SetFirstgSpeed();
    ItemShopManager::Instance()->SaveSelectedPotatoIndexByRVDoor(LentIndex(potatoType));
}

}  // namespace spud
