// The zones that only the player works.

#include "economy/gem_manager.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/money.h"
#include "idle/building/upgrades.h"
#include "idle/building/whole_price_pads.h"
#include "idle/customers/vip_dialog.h"
#include "idle/player/character_animation.h"
#include "idle/player/character_stack.h"
#include "idle/player/filling_image_action.h"
#include "idle/player/idle_character_collision.h"
#include "idle/player/idle_character_upgrade.h"
#include "idle/player/zone_rule.h"
#include "idle/production/ball_shelf.h"
#include "idle/production/machine_base.h"
#include "idle/production/pool.h"
#include "idle/staff/worker.h"
#include "idle/tags.h"
#include "meta/gift_wheel.h"
#include "meta/rv.h"
#include "meta/tip_jar.h"
#include "platform/core/game_clock.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "shell/extension_methods.h"
#include "shell/game_components.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

using Walker = IdleCharacterCollision;

// Buy pads

void EnterPad(Walker& player, Collider& zone) {
    // EnterPad runs even while the player is only walking across; paying waits for the stay step.
    player.colliderTouched = zone;
    OnParentOf<BuyNewThing>(zone)->CheckUIColor();
    SwellMarker(zone.Owner(), true);
}

void PayIntoPad(Walker&, Collider& zone) { OnParentOf<BuyNewThing>(zone)->OpeningProcess(); }

// Serves as the pass step too, so payment breaks off as soon as the stick is pushed, before the
// pad is left.
void StopPaying(Walker&, Collider& zone) { OnParentOf<BuyNewThing>(zone)->PlayerExitTrigger(); }

void LeavePad(Walker& player, Collider& zone) {
    Vibrations::Light(false);
    player.Forget(zone);
    StopPaying(player, zone);
    SwellMarker(zone.Owner(), false);
}

// There is no enter step here: leaving hides the barbecue's upgrade object, if the registry has
// one, and shrinks the zone's parent back to its resting size.
void LeaveBarbequeUpgrade(Walker&, Collider& zone) {
    if (Registry().barbequeUpgrade) Registry().barbequeUpgrade->SetActive(false);
    SwellMarker(*zone.Owner().Parent(), false);
}

// Upgrade pads

void EnterUpgradePad(Walker& player, Collider& zone) {
    // Kept apart from colliderTouched, because the player's Update() and not a stay step works
    // this pad. The zone itself must carry the UpgradeAreaNew.
    player.upgradeTouched = zone.Owner().Get<UpgradeAreaNew>();
    player.upgradeTouched->CheckUIColor();
    SwellMarker(zone.Owner(), true);
}

void LeaveUpgradePad(Walker& player, Collider& zone) {
    const Ref<UpgradeAreaNew> pad = zone.Owner().Get<UpgradeAreaNew>();
    Vibrations::Light(false);
    pad->PlayerExitTrigger();
    player.upgradeTouched = nullptr;
    SwellMarker(zone.Owner(), false);
}

// Hire spots

void EnterHireSpot(Walker& player, Collider& zone) {
    player.colliderTouched = zone;
    // The ring belongs to the worker above the spot, and FillHireRing() fills it during the stay.
    player.fillingImage = zone.Owner().GetInParent<Worker>()->fillingImage;
}

// Fills the ring by 0.02 at a time, with more than 0.01 seconds between steps. From empty that
// takes 50 steps, so at least half a second, and the call after them opens the worker's canvas.
void FillHireRing(Walker& player, Collider& zone) {
    constexpr double kInterval = 0.01;  // seconds
    constexpr float kStep = 0.02f;
    if (!player.fillingImage || Time().Now() - player.stack->lastCollectionTime <= kInterval) return;
    player.stack->ArrangeStackTime();
    Image& ring = *player.fillingImage;
    // The test stops short of 1 because 50 sums of 0.02 in floating point need not come to exactly
    // 1.
    if (ring.FillAmount() <= 0.99f) return ring.SetFillAmount(ring.FillAmount() + kStep);
    zone.Owner().GetInParent<Worker>()->OpenCanvas();
    player.Forget(zone);
}

void LeaveHireSpot(Walker& player, Collider& zone) {
    player.ClearFillingImage();
    player.Forget(zone);
    // Leaves the spot usable for the next visit, even if its collider was switched off during this
    // one.
    zone.SetEnabled(true);
}

// The lounge

void EnterUpgradeDesk(Walker& player, Collider&) { player.Owner().Get<IdleCharacterUpgrade>()->OpenUpgrades(); }

void LeaveUpgradeDesk(Walker& player, Collider&) {
    player.Owner().Get<IdleCharacterUpgrade>()->CloseUpgrades();
}

void LightSpeedPad(const Collider& zone, bool lit) {
    // Lit is 200 of 255, an alpha of about 0.78.
    zone.Owner().Find("Canvas/ImageBg")->Get<Image>()->color.a =
        lit ? 200.0f / 255 : UpgradeArea::kRestingAlpha;
}

void EnterSpeedPad(Walker& player, Collider& zone) {
    LightSpeedPad(zone, true);
    player.colliderTouched = zone;
}

void BuySpeed(Walker& player, Collider& zone) {
    // The exchange sets the flag and returns its old value, so the pad is tried on the first stay
    // step alone. LeaveSpeedPad() clears the flag for the next visit.
    if (!std::exchange(player.onProcess, true)) zone.Owner().Get<UpgradeArea>()->SetMoneyToUpgradeArea();
}

void LeaveSpeedPad(Walker& player, Collider& zone) {
    Vibrations::Light(false);
    player.onProcess = false;
    LightSpeedPad(zone, false);
    player.Forget(zone);
}

void TakeBallFromDistrubitor(Walker& player, Collider& zone) {
    // Room in the hands is checked before the shelf is asked for a ball.
    if (!player.stack->CharacterHandStackable()) return;
    player.stack->TakeObjectToHand(zone.Owner().Get<BallDistributorManager>()->GetLastBall());
}

void EnterShelf(Walker& player, Collider& zone) {
    // The first ball is taken on entering, even with the stick held; further ones come from the
    // stay step.
    TakeBallFromDistrubitor(player, zone);
    player.colliderTouched = zone;
}

void LeaveShelf(Walker& player, Collider& zone) {
    player.stack->CloseFullText();
    player.Forget(zone);
}

// Pickups

void TouchBill(Walker&, Collider& bill) { bill.Owner().Get<Money>()->Jump(); }

void TouchGem(Walker& player, Collider& gem) {
    // The gem goes back to its pool for reuse and is not destroyed. The one gem earned is created
    // at the player's position.
    gem.Owner().Get<PoolObject>()->SendBackToPool();
    GemManager::Instance()->CreateCurrency(1, true, player.Owner().Position(), false, false, 0);
}

void EnterPickup(Walker& player, Collider& zone) {
    player.colliderTouched = zone;
    // May be empty, so the later steps check it before use.
    player.currentRV = RV::Of(zone.Owner());
}

void OfferPickup(Walker& player, Collider&) {
    // Runs again on each stay step, so the flag is what keeps an offer the player has closed from
    // opening again at once.
    if (player.currentRV && !player.currentRV->closedViaButton) player.currentRV->Open();
}

void LeavePickup(Walker& player, Collider& zone) {
    player.Forget(zone);
    if (player.currentRV) {
        player.currentRV->Close();
        player.currentRV->Reset();
    }
    player.currentRV = nullptr;
}

// Prizes

void EnterGiftWheel(Walker&, Collider& zone) { OnGrandparentOf<RVGiftWheel>(zone)->Open(); }

void EnterTipJar(Walker& player, Collider& zone) {
    player.colliderTouched = zone;
    player.tipJarRV = zone.Owner().GetInParent<TipJarRV>();
}

void WaitAtTipJar(Walker& player, Collider&) { player.tipJarRV->Process(); }

void LeaveTipJar(Walker& player, Collider&) { player.NullTipJar(); }

// The view

template <Ref<Object> Walker::*chosen>
void SwitchCamera(Walker& player, Collider&) {
    // Goes through all three cameras and compares each with the chosen one, so exactly one ends up
    // active. For the garden trigger the store and factory cameras go off and the garden camera
    // goes on.
    for (const auto camera : {&Walker::storeCamera, &Walker::gardenCamera, &Walker::factoryCamera}) {
        (player.*camera)->SetActive(camera == chosen);
    }
}

void RaiseWall(Walker& player, Collider&) {
    player.fullWall->SetActive(true);
    player.halfWall->SetActive(false);
}

// Run as a sequence because the sinking takes a second before the walls are swapped.
void LowerWall(Walker& player, Collider&) { player.Run(player.SinkFullWall()); }

// The packaging ring

void StepUpToPack(Walker& player, Collider& zone) {
    constexpr float kStepTime = 0.25f;
    const FillingImageAction& ring = *zone.Owner().Get<FillingImageAction>();
    // The stay step repeats, and this flag lets the move to the spot happen once for each visit.
    if (player.onPackagingPosition || !ring.activeForPlayer) return;
    // Returns before the flag is set, so a player who waits at an empty machine is moved into
    // place once items arrive.
    if (!OnGrandparentOf<MachineBase>(zone)->ThereAreUnProcessedItems()) return;

    player.onPackagingPosition = true;
    player.animation->PackagingOn();
    player.stack->CloseAllHandStacks();
    Object& body = player.Owner();
    const Vec3 spot = ring.playerPosition->Position();
    // The body keeps its own height and slides level to the spot.
    Tween::Move(body, {spot.x, body.Position().y, spot.z}, kStepTime);
    // Measured from the spot and not from the body, which is still on its way there. Flattening
    // keeps the player upright when the point to look at lies higher or lower.
    const Quat facing = LookRotation(Flattened(ring.playerLookPosition->Position() - spot));
    Tween::Rotate(body, EulerAnglesOf(facing), kStepTime);
}

void StepBackFromPacking(Walker& player, Collider& zone) {
    player.onPackagingPosition = false;
    // Also when the next zone was entered first. Left set, it would keep the kitchen worker from ever packing.
    zone.Owner().Get<FillingImageAction>()->playerOnFilling = false;
}

// The VIP's ring

void GreetVip(Walker& player, Collider& zone) { player.TakeRing(zone); }

void AttendVip(Walker& player, Collider& zone) { player.FillFillingImageWithoutCanvasZero(zone); }

void LeaveVip(Walker& player, Collider& zone) {
    auto& ring = *zone.Owner().Get<VIPCustomerFillingCanvas>();
    // Must come before Forget(), which lets go of the zone compared here. If another zone was
    // entered first, the time counted may be that zone's, and is left alone.
    if (player.colliderTouched == zone) player.fillingImageSelfTimeInSecond = 0;
    player.Forget(zone);
    // The ring and the dialog belong to this VIP, so they are reset even when the player already
    // works another zone.
    ring.fillingImage->SetFillAmount(0);
    ring.uiOpen = false;
    zone.Owner().Get<VipPigRestaurantUI>()->Close();
}

// One row for each tag that the player alone handles. Enter and exit run whatever the stick does,
// stay only while it is released and pass only while it is held. The initialisers have to keep the
// order in which ZoneRule declares its members.
constexpr ZoneRule<Walker> kPlayerZones[] = {
    {.tag = Tags::NewArea, .enter = EnterPad, .stay = PayIntoPad, .exit = LeavePad, .pass = StopPaying},
    {.tag = Tags::UpgradeAreas, .enter = EnterUpgradePad, .exit = LeaveUpgradePad},
    {.tag = Tags::BuyWorker, .enter = EnterHireSpot, .stay = FillHireRing, .exit = LeaveHireSpot},
    {.tag = Tags::BarbequeUpgrade, .exit = LeaveBarbequeUpgrade},
    {.tag = Tags::Packaging, .stay = StepUpToPack, .exit = StepBackFromPacking},
    {.tag = Tags::Upgrade, .enter = EnterUpgradeDesk, .exit = LeaveUpgradeDesk},
    {.tag = Tags::UpgradeSpeed, .enter = EnterSpeedPad, .stay = BuySpeed, .exit = LeaveSpeedPad},
    {.tag = Tags::RafBallArea, .enter = EnterShelf, .stay = TakeBallFromDistrubitor, .exit = LeaveShelf},
    {.tag = Tags::VipAcception, .enter = GreetVip, .stay = AttendVip, .exit = LeaveVip},
    {.tag = Tags::RVGiftWheel, .enter = EnterGiftWheel},
    {.tag = Tags::TipJar, .enter = EnterTipJar, .stay = WaitAtTipJar, .exit = LeaveTipJar},
    {.tag = Tags::Money, .enter = TouchBill},
    {.tag = Tags::Diamond, .enter = TouchGem},
    {.tag = Tags::RV, .enter = EnterPickup, .stay = OfferPickup, .exit = LeavePickup},
    {.tag = Tags::TriggerStoreCamera, .enter = SwitchCamera<&Walker::storeCamera>},
    {.tag = Tags::TriggerGardenCamera, .enter = SwitchCamera<&Walker::gardenCamera>},
    {.tag = Tags::TriggerFactoryCamera, .enter = SwitchCamera<&Walker::factoryCamera>},
    {.tag = Tags::BBQTrigger, .enter = RaiseWall},
    {.tag = Tags::StoreTrigger, .enter = LowerWall},
};

}  // namespace

// The table is a constant that lives as long as the program, so the span never dangles.
std::span<const ZoneRule<IdleCharacterCollision>> PlayerZones() { return kPlayerZones; }

// Scales to fixed sizes over half a second, so a marker has to be laid out at scale 1 to come back
// to its own size.
void SwellMarker(Object& marker, bool swollen) { Tween::Scale(marker, swollen ? 1.15f : 1.0f, 0.5f); }

}  // namespace spud
