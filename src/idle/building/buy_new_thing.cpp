/*
 * Takes a buy pad from its stored state through payment to the opened area. SetStepArea restores
 * what was paid and reopens a bought area, while OpeningProcess takes payment steps and OpenWithRV
 * settles the rest in one go; both lead to the opening, or first to the choice of a variant.
 * Opening switches on the linked pads, which restore themselves when they start, so a chain comes
 * back link by link. BuyAreaManager has to put the links away before the pads start, or it would
 * hide what they had just reopened.
 */
#include "idle/building/buy_new_thing.h"

#include <limits>

#include "idle/building/buy_new_thing_with_selection.h"
#include "idle/building/buyable.h"
#include "idle/building/camera_shot.h"
#include "idle/building/star_manager.h"
#include "idle/building/upgrades.h"
#include "idle/player/idle_character_collision.h"
#include "idle/staff/worker.h"
#include "meta/gem_offer.h"
#include "meta/onboarding.h"
#include "meta/onboarding_point.h"
#include "meta/pad_money_bag.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/world.h"
#include "platform/storage/store.h"
#include "platform/tween/tween.h"
#include "services/remote_config_manager.h"
#include "shell/game_components.h"
#include "shell/scaling.h"
#include "shell/sound_manager_general.h"
#include "shell/vibrations.h"

namespace spud {

namespace {
constexpr std::string_view kPaidKey = "IsBought";
constexpr std::string_view kOpenKey = "Bought";
constexpr std::string_view kVariantKey = "Type";
constexpr float kTimeBeforeShots = 0.75f;  ///< to see what was bought
constexpr float kPopInInterval = 0.15f;
constexpr float kSlideTime = 0.5f;

void ShowIfSet(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects) ShowIfSet(object, shown);
}

template <class Link>
void ShowLinks(const std::vector<Ref<Link>>& links, bool shown) {
    for (const Ref<Link>& link : links) {
        if (link) link->Owner().SetActive(shown);
    }
}

void TellBuyables(const Object& area, void (Buyable::*news)()) {
    for (const Ref<Buyable>& buyable : area.Child(0)->GetAll<Buyable>()) (*buyable.*news)();
}
}  // namespace

// Setting up

void BuyNewThing::Enabled() { RemoteConfigManager::OnUpdate.Subscribe(*this, &BuyNewThing::SetStepArea); }

void BuyNewThing::Disabled() { RemoteConfigManager::OnUpdate.Unsubscribe(*this, &BuyNewThing::SetStepArea); }

// Runs at the start and on every remote update, so a new price can open a pad that was partly
// paid. With 60 paid, a price that falls from 100 to 50 counts as paid in full.
void BuyNewThing::SetStepArea() {
    // A second restore would list a table twice, or stock a machine again.
    if (IsPaid()) return;
    openedPart = Prefs().GetFloat(Key(kPaidKey), 0, 0, std::numeric_limits<float>::max());
    if (const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance()) {
        // A negative value keeps the price the pad already has.
        if (const float price = remote->NewAreaValue(Owner().name); price >= 0) cost = price;
    }
    // Without the test for a positive cost a free pad would open by itself, since 0 >= 0. Such a
    // pad reopens only through its stored open flag.
    const bool paid = cost > 0 && openedPart >= cost;
    if (paid || (saveThisWhenBought && Prefs().GetInt(Key(kOpenKey)) == 1)) {
        OpenAreaInStart();
    } else if (!saveThisWhenBought) {
        CloseArea();
    }
    Redraw();
}

void BuyNewThing::InitializeOtherObjectsAffectedByThisArea() {
    ShowAll(objectsToOpenAfterBuy, false);
    ShowAll(objectsToOpenInOrderAfterBuy, false);
    ShowAll(objectsToCloseAfterBuy, true);
    ShowLinks(buyAreaOpenToAfterBuy, false);
    ShowLinks(workerOpenToAfterBuy, false);
    // With variants the children are hidden one by one and their parent stays active, so that
    // switching on a single child is enough to show it. CloseArea leaves the parent active for the
    // same reason.
    if (!Variants()) return;
    for (int i = 0; i < newArea->ChildCount(); ++i) newArea->Child(i)->SetActive(false);
    newArea->SetActive(true);
}

void BuyNewThing::CloseArea() {
    oldArea->SetActive(true);
    if (!Variants()) newArea->SetActive(false);
    ShowIfSet(upgrade, false);
}

void BuyNewThing::OpenAreaInStart() {
    // The pad before this one skips links without a camera, so removing it keeps a restored area
    // from getting a shot of its own.
    Destroy(camera);
    if (Variants()) Variants()->Restore(Prefs().GetInt(Key(kVariantKey)));
    OpenArea();
    ArrangeObjectAffectedByThisAfterBought(false);
    TellBuyables(*newArea, &Buyable::Bought);
    // They are still owed if the game was closed before a variant was chosen, and without them the star
    // level that later pads ask for could never be reached.
    GrantStars();
    if (const Ref<Object> levels = Owner().Find("Upgrades")) {
        if (const Ref<Upgrades> upgrades = levels->Get<Upgrades>()) upgrades->InitializeUpgrades();
    }
}

// Paying

void BuyNewThing::OpeningProcess() {
    if (IsPaid()) return;
    const Step step = PayStep();
    if (step == Step::WalletEmpty && openedPart > 0) PadMoneyBag::PlayerRanDry(Owner());
    if (step == Step::WalletEmpty) OfferGems();
    if (step == Step::TooSoon || step == Step::WalletEmpty) return;
    // Each step that gets this far is stored before anything opens, so a pad that is paid in full
    // is restored as paid even if no variant was chosen.
    SaveSystem();
    if (step == Step::PaidInFull) {
        Variants() ? OpenButtonsIfThereIsOptions() : Open(false);
        PlayLibraryEffect(&Sounds::buying);
    }
}

void BuyNewThing::PlayerExitTrigger() {
    PadMoneyBag::PlayerLeft(Owner());
    ShowIfSet(notEnoughWarning, false);
    buyCanvas->Reset();
    HideGemOffer();
}

void BuyNewThing::OfferGems() {
    // The offer comes once in a stay, and only with more than half paid: of a price of 100, 50 is
    // too little and 51 is enough. The order of the tests matters, because the flag is set only
    // once the first test has passed, which lets a stay that began below half get its offer later.
    if (openedPart <= cost / 2 || std::exchange(diamondRVCheckedOnce, true)) return;
    DiamondRVForBuying& offer = *Registry().diamondRVForBuying;
    offer.SetValues(cost - openedPart, *this);
    offer.Show();
}

void BuyNewThing::HideGemOffer() {
    diamondRVCheckedOnce = false;
    if (const Ref<DiamondRVForBuying> offer = Registry().diamondRVForBuying) offer->Withdraw(*this);
}

void BuyNewThing::OpenWithRV() {
    if (IsPaid()) return;
    // The stored sum must reach the price, because the next restore judges by that sum whether the
    // pad was paid.
    openedPart = cost;
    SaveSystem();
    Variants() ? OpenButtonsIfThereIsOptions() : Open(true);
}

// Opening

Ref<BuyNewThingWithSelection> BuyNewThing::Variants() const { return Owner().Get<BuyNewThingWithSelection>(); }

void BuyNewThing::OpenButtonsIfThereIsOptions() {
    // From here on IsPaid is true while isOpen is still false, so neither a payment step nor a
    // remote update acts on the pad during the choice.
    optionsShown = true;
    HideGemOffer();
    canvas->SetActive(false);
    Variants()->OpenCanvas();
    CheckSliding();
}

void BuyNewThing::Open(bool withRv) {
    OpenAreaNew(withRv);
    Registry().playerCollision->OpenedNewArea();
    CheckSliding();
    // A restored area does not come through here, so its animator is left as it was.
    if (const Ref<Animator> animator = newArea->Get<Animator>()) animator->SetEnabled(true);
    Vibrations::Succes(false);
    if (saveThisWhenBought) SaveThisBought();
}

void BuyNewThing::OpenAreaNew(bool withRV) {
    OpenArea();
    ArrangeObjectAffectedByThisAfterBought(true);
    TellBuyables(*newArea, &Buyable::NewBought);
    GrantStars();
    if (!onboardingPoint) return;
    if (const Ref<Onboarding> onboarding = Registry().onboardingManager; onboarding && withRV) {
        // Nobody paid: the onboarding is not to go on waiting for the money, nor for a hint.
        onboarding->isInTransitioProcess = false;
        onboarding->isWaitForMoney = false;
    }
    onboardingPoint->NextTutorial();
}

void BuyNewThing::GrantStars() {
    const Ref<BuyNewThingStarValue> stars = Owner().Get<BuyNewThingStarValue>();
    // New and restored openings both end up here, and this test keeps stars that were already
    // granted from being granted again.
    if (stars && !stars->IsBought()) stars->Bought();
}

void BuyNewThing::OpenArea() {
    isOpen = true;
    HideGemOffer();
    canvas->Get<Collider>()->SetEnabled(false);
    canvas->SetActive(false);
    oldArea->SetActive(false);
    newArea->SetActive(true);
    ShowIfSet(upgrade, true);
}

void BuyNewThing::ArrangeObjectAffectedByThisAfterBought(bool newBought) {
    // The shots are started first but wait before showing anything, which leaves time for the
    // links below to be switched on.
    Run(OpenOneByOne(newBought));
    ShowAll(objectsToOpenAfterBuy, true);
    ShowAll(objectsToCloseAfterBuy, false);
    ShowLinks(buyAreaOpenToAfterBuy, true);
    ShowLinks(workerOpenToAfterBuy, true);
    Run(OpenObjectsInOrder(newBought ? kPopInInterval : 0));
}

/// Moves the player out of the way of what now stands on the pad.
void BuyNewThing::CheckSliding() {
    const Ref<Object> spot = Owner().Find("PlayerPositionAfterOpened");
    if (!spot) return;
    Object& player = *Registry().player;
    const Ref<CharacterController> controller = player.Get<CharacterController>();
    // The controller stays off until the slide has ended, so that it does not work against the
    // tween. Only x and z come from the spot; the player keeps the current height.
    controller->SetEnabled(false);
    const Vec3 target{spot->Position().x, player.Position().y, spot->Position().z};
    Tween::Move(player, target, kSlideTime).OnComplete([controller] { controller->SetEnabled(true); });
}

Sequence BuyNewThing::OpenOneByOne(bool newBought) {
    // Input is closed for the whole sequence, even when no link has a shot to show, and is given
    // back only at its end.
    Registry().StopAndCloseInput();
    Registry().CloseAllClickableUIs();
    // On a restore this is one frame, in which the next pads that are open already lose their cameras.
    co_await Seconds(newBought ? kTimeBeforeShots : 0);
    bool shownEnough = false;  // a restore shows one shot at most
    for (const Ref<BuyNewThing>& next : buyAreaOpenToAfterBuy) {
        if (shownEnough || !next || !next->camera) continue;
        co_await ShowCameraShot(next->camera, next->canvas);
        // After a purchase this stays false, and every link with a camera gets its shot. After a
        // restore the first shot sets it, which also rules out the workers below.
        shownEnough = !newBought;
    }
    for (const Ref<Worker>& worker : workerOpenToAfterBuy) {
        if (shownEnough || !worker || !worker->camera) continue;
        co_await ShowCameraShot(worker->camera, worker->groundCanvas);
        shownEnough = !newBought;
    }
    Registry().OpenJoystick();
    Registry().OpenAllClickableUIs();
}

Sequence BuyNewThing::OpenObjectsInOrder(float interval) {
    // A restore passes 0 and shows everything together without the pop-in. With 0.15, three
    // objects appear at about 0, 0.15 and 0.3 seconds.
    if (interval == 0) {
        ShowAll(objectsToOpenInOrderAfterBuy, true);
        co_return;
    }
    for (const Ref<Object>& object : objectsToOpenInOrderAfterBuy) {
        if (const Ref<Scaling> popIn = object->Get<Scaling>()) popIn->Scale();
        object->SetActive(true);
        co_await Seconds(interval);
    }
}

void BuyNewThing::FirstObjectToBought() {
    if (firstObject && openedPart < cost) CallLater("OpenCameraInStart", 1, [this] { OpenCameraInStart(); });
}

void BuyNewThing::OpenCameraInStart() { ShowIfSet(camera, true); }

void BuyNewThing::CloseOldAreaVFX() { Run(FlashOldAreaVFX()); }

Sequence BuyNewThing::FlashOldAreaVFX() {
    closingOldAreaVFX->SetActive(true);
    co_await Seconds(2);
    closingOldAreaVFX->SetActive(false);
}

// The store

std::string BuyNewThing::Key(std::string_view prefix) const {
    // A pad on an object named Table with the saveName 2 keeps its payment under IsBoughtTable2
    // and its open flag under BoughtTable2. Renaming the object therefore loses the stored
    // progress, and two pads with the same name need different saveNames.
    return std::string(prefix) + Owner().name + saveName;
}

void BuyNewThing::SaveSystem() { Prefs().SetFloat(Key(kPaidKey), openedPart); }

void BuyNewThing::SaveThisBought() { Prefs().SetInt(Key(kOpenKey), 1); }

void BuyNewThing::SaveType(uint8_t type) { Prefs().SetInt(Key(kVariantKey), type); }

void BuyAreaManager::FindNewAreas() { newAreas = FindAllByTag(areasTag); }

void BuyAreaManager::Created() {
    FindNewAreas();
    for (const Ref<Object>& area : newAreas) {
        // Tagged objects without a pad are passed over. The entries of extraNewAreas are not
        // tested, so each of them must be set.
        if (const Ref<BuyNewThing> pad = area->Get<BuyNewThing>())
            pad->InitializeOtherObjectsAffectedByThisArea();
    }
    for (const Ref<BuyNewThing>& pad : extraNewAreas) pad->InitializeOtherObjectsAffectedByThisArea();
}

}  // namespace spud
