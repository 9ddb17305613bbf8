/*
 * Runs a video pickup from offer to removal. A click leads through Request to the reward handler,
 * directly while the free use is unspent and otherwise by way of a video, and the handler starts
 * the subclass's GiveReward. Unused pickups leave through Remove, reached from the second close or
 * from the RVClosing timer. Once a reward has begun, isGettingRv stays set, and Open, Close and
 * TimeOut do nothing.
 */
#include "meta/rv.h"

#include "meta/rv_spawner.h"
#include "platform/animation/animator.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "services/video_offer.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

constexpr int kClosesToRemove = 2;

}  // namespace

Ref<RV> RV::Of(const Object& pickup) { return pickup.Find(kOfferName)->Get<RV>(); }

Object& RV::Root() const { return *Owner().Parent(); }

void RV::Created() {
    adBtn->onClick.Subscribe(*this, &RV::Request);
    closeBtn->onClick.Subscribe(*this, [this] {
        Close();
        closedViaButton = true;
    });
}

bool RV::IsFree() const { return firstOneFree && Prefs().GetInt(key, 0, 0, 1) == 0; }

void RV::ArrangeButtons() {
    const bool free = IsFree();
    // The free use needs no video, so the button works without one.
    adBtn->interactable = free || VideoOffer::IsAvailable();
    loadingCircle->SetActive(!adBtn->interactable);
    adImage->SetActive(!free);
    textBtnAd->SetActive(!free);
    textBtnFree->SetActive(free);
}

void RV::Open() {
    if (!isGettingRv) Owner().SetActive(true);
}

void RV::Close() {
    if (isGettingRv) return;
    Owner().SetActive(false);
    // With a limit of 2, the first close makes closeTime 1 and leaves the pickup standing; the
    // second makes it 2 and removes it. The flag is tested first, so closes under it are not
    // counted.
    if (!dontCloseWithPlayerTouch && ++closeTime >= kClosesToRemove) Remove();
}

void RV::TimeOut() {
    if (!canvas->IsActive() && !isGettingRv) Remove();
}

void RV::Remove() {
    // Its time may run out in the frame of the second close, and there must be one successor only.
    if (std::exchange(isRemoved, true)) return;
    Root().SetActive(false);
    ReInstantiateRV();
    Destroy(Root());
}

void RV::Request() {
    Vibrations::Selection(false);
    if (IsFree()) {
        Prefs().SetInt(key, 1);
        return Events_onRewardedVideoAdRewardedEvent();
    }
    VideoOffer::Request(*this, [this] { Events_onRewardedVideoAdRewardedEvent(); });
}

void RV::Events_onRewardedVideoAdRewardedEvent() {
    if (std::exchange(isGettingRv, true)) return;
    canvas->SetActive(false);
    closeTime = 0;
    if (animator) animator->SetTrigger("trigger");
    Run(GiveReward());
}

void RV::ReInstantiateRV() {
    if (RVSpawning* spawner = RVSpawning::OfScene()) spawner->SpawnSomeTime(rvType);
}

void RVClosing::Created() {
    CallLater(remainingTimeInSeconds, [this] { rv->TimeOut(); });
}

}  // namespace spud
