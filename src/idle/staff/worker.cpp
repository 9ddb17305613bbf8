/*
 * Takes a worker from waiting at its hire spot to working, and back again. The number stored under
 * saveKey says which state it is in. Update asks for it through Bought and either turns the model
 * to the player or runs the subclass's Work, but a walk home goes ahead of both. Gems, a video and
 * a start with the worker already hired all end in EmployeeHired. Created has to run first, since
 * it builds the key and fetches the companions that a hire uses.
 */
#include "idle/staff/worker.h"

#include "economy/gem_manager.h"
#include "idle/building/upgrades.h"
#include "idle/staff/worker_companions.h"
#include "meta/missions.h"
#include "meta/onboarding_point.h"
#include "platform/core/format.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/world.h"
#include "platform/storage/store.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/video_offer.h"
#include "shell/canvas_manager.h"
#include "shell/extension_methods.h"
#include "shell/game_components.h"

namespace spud {
namespace {

constexpr float kRestoredStartDelay = 0.25f;  // seconds

bool HasGems(float count) { return GemManager::Instance()->currencyAmount >= count; }

void GiveInputBack() {
    Registry().OpenAllClickableUIs();
    Registry().OpenJoystick();
}

}  // namespace

// Setting up

void Worker::Created() {
    // An object "Cook" with saveName "2" gets "WorkerBoughtCook2". Two workers with the same pair
    // would share one hired state, so the pair has to be unique.
    saveKey = "WorkerBought" + Owner().name + saveName;
    if (!Bought()) Prefs().SetInt(saveKey, 0);
    AIMovement::Created();
    stack = Owner().Get<WorkerStack>();
    collision = Owner().Get<WorkerCollision>();
    ui = Owner().Get<WorkerUI>();
    ui->CloseUpgradeUI();
    Owner().Find("Upgrades")->Get<Upgrades>()->worker = *this;
}

void Worker::Started() {
    Initialize();
    // The pad is looked up while it is still a child; after SetParent below, a search from the
    // worker would no longer find it there.
    Object& upgrades = *Owner().Find("Upgrades");
    upgrades.Get<Upgrades>()->InitializeUpgrades();
    // The pad stays where it is when the worker walks off.
    upgrades.SetParent(Owner().Parent());
}

void Worker::Initialize() {
    firstPosition = Owner().Position();
    firstRotation = Owner().Rotation();
    characteRotationAngle = character->LocalEulerAngles();
    diamondText->SetText(FormatFloat(needDiamondCount));
    buyButton->onClick.Subscribe(*this, &Worker::OnClickedBuyButton);
    adButton->onClick.Subscribe(*this, &Worker::OnClickedAdButton);
    closeButton->onClick.Subscribe(*this, &Worker::OnClickedCloseButton);
    if (!Bought()) return;
    EmployeeHired(true);
    Destroy(camera);
}

bool Worker::Bought() const { return Prefs().GetInt(saveKey) > 0; }

// Hiring

void Worker::OpenCanvas() {
    fillingImage->SetFillAmount(0);
    CanvasManager& panels = *CanvasManager::Instance();
    if (panels.isCanvasOpen) return;
    // Input stops only once the panel is sure to open. Each way out of the panel has to go through
    // GiveInputBack.
    Registry().StopAndCloseInput();
    buyButton->interactable = HasGems(needDiamondCount);
    adButton->interactable = VideoOffer::IsAvailable();
    loadingCircle->SetActive(!adButton->interactable);
    panels.OpenCanvas(*buyWorkerCanvas);
}

void Worker::OnClickedBuyButton() {
    // Tested again on the click, so that a hired worker is not charged a second time. Exactly the
    // price is enough: 50 gems pay for a cost of 50.
    if (!Bought() && HasGems(needDiamondCount)) {
        buyButton->interactable = false;
        GemManager::Instance()->IncreaseCurrencyAndSave(-needDiamondCount);
        EmployeeHired(false);
    }
    GiveInputBack();
}

void Worker::OnClickedAdButton() {
    if (!Bought())
        VideoOffer::Request(
            *this, [this] { Events_onRewardedVideoAdRewardedEvent(); }, GiveInputBack);
}

void Worker::Events_onRewardedVideoAdRewardedEvent() {
    // The reward comes by callback, so the worker's state is asked for anew and not taken from the
    // click.
    if (!Bought()) EmployeeHired(false);
    GiveInputBack();
}

void Worker::OnClickedCloseButton() {
    GiveInputBack();
    ClosePanel();
    fillingImage->SetFillAmount(0);
}

void Worker::ClosePanel() {
    // The manager would take any close for that of the panel which it has open.
    if (buyWorkerCanvas->IsActiveSelf()) CanvasManager::Instance()->CloseCanvas(*buyWorkerCanvas);
}

// Shared end of every hire. With inStart the hire is an old one: no mission is reported,
// onboarding hears nothing, and StartingToWork comes 0.25 seconds later. Bought is already true in
// that time, so Update can call Work first.
void Worker::EmployeeHired(bool inStart) {
    ui->OpenUpgradeUI();
    collision->colliderTouched = nullptr;
    // FacePlayer turned the model by itself; its own angles must return, or it would walk askew to
    // the worker's heading.
    character->SetLocalEulerAngles(characteRotationAngle);
    groundCanvas->SetActive(false);
    ClosePanel();
    Prefs().SetInt(saveKey, 1);
    if (!inStart) ReportTask(Missions::HireEmployee);
    if (inStart) return CallLater("StartingToWork", kRestoredStartDelay, [this] { StartingToWork(); });
    StartingToWork();
    TellOnboarding(onboardingPoint);
}

void Worker::ResetWorker() {
    Prefs().SetInt(saveKey, 0);
    isGoingToFirstPos = true;
}

// Moving

void Worker::Update() {
    if (isGoingToFirstPos) return ConfigureGoFirstPos();
    Bought() ? Work() : FacePlayer();
}

void Worker::FacePlayer() {
    character->SetRotation(LookRotation(Flattened(Registry().player->Position() - character->Position())));
}

void Worker::ConfigureGoFirstPos() {
    GoToPosition(firstPosition);
    if (!AmIArrivePosition(firstPosition, 1)) return;
    isGoingToFirstPos = false;
    // Its own position as the goal ends the walk, so the agent does not steer on during the turn.
    // The hire spot opens again only when that turn is complete.
    GoToPosition(Owner().Position());
    Tween::Rotate(Owner(), EulerAnglesOf(firstRotation), 1).OnComplete([this] { WaitToBeHired(); });
}

void Worker::WaitToBeHired() {
    groundCanvas->SetActive(true);
    groundCanvas->GetInChildren<Collider>()->SetEnabled(true);
    SetCurrentSituation();
}

// Keeps the worker's own height: from height 1, a spot of (3, 0, 5) leads to (3, 1, 5).
void Worker::StepOnto(Vec3 spot) { Tween::Move(Owner(), {spot.x, Owner().Position().y, spot.z}, 0.5f); }

float Worker::Speed() const { return navMeshAgent->speed; }

void Worker::SetSpeed(float speed) { navMeshAgent->speed = speed; }

}  // namespace spud
