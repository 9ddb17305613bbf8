/*
 * Puts trigger zones around the player and checks what entering, staying in and leaving them does
 * to the hand, the filling rings, the cameras, the walls and the worker offer. Zones are
 * recognised by tag and lead to a machine two levels up, whose item lists decide what can be taken
 * or packed. The collision component remembers the zone being worked, so many tests are about
 * letting go of it at the right moment. Player and worker share the same rings, and a flag on the
 * ring says whether the player may use it.
 */
#include "content/art/people.h"
#include "content/restaurant/restaurant_player.h"
#include "economy/gem_manager.h"
#include "idle/player/character_animation.h"
#include "idle/player/filling_image_action.h"
#include "idle/player/idle_character_collision.h"
#include "idle/production/machine_base.h"
#include "idle/production/pool.h"
#include "idle/staff/worker.h"
#include "idle/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/ui/image.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

// Stands in for a real ring by counting how often it is completed, so the tests can check timing
// without any product being made.
class CountingRing : public FillingImageAction {
public:
    int completions = 0;
    void Action(bool, CharacterAnimation&) override { ++completions; }
};

/// Zones of the test's own, in the aisle of a restaurant where nothing is bought yet.
class ZonesTest : public RestaurantTest {
protected:
    void SetUp() override {
        Open();
        start = PlayerObject().Position();
    }

    /// A zone 2 deep, `ahead` metres north of the start, whose grandparent is a machine.
    Object& AddZone(std::string_view tag, float ahead = 0, int products = 0) {
        Object& root = NewObject("Machine", start + ahead * kForward);
        // Each call replaces the remembered machine, so with several zones the tests reach only
        // the newest one through it.
        machine = root.Add<MachineBase>();
        for (int i = 0; i < products; ++i) machine->processedItems.emplace_back(NewObject());
        Object& zone = root.AddChild("Side").AddChild("Zone");
        zone.tag = tag;
        zone.Add<BoxCollider>(Vec3{2}).AsTrigger();
        return zone;
    }
    CountingRing& AddPackagingRing() {
        Object& zone = AddZone(Tags::Packaging);
        auto& ring = zone.Add<CountingRing>();
        ring.fillingImage = zone.Add<Image>();
        ring.fillingImage->SetFillAmount(0);
        ring.fillingTimeInSeconds = 2;
        ring.playerPosition = zone.AddChild("Stand", {0.5f, 1, 0});
        ring.playerLookPosition = zone.AddChild("Look", {3, 2, 0});
        // Sets up a machine that has something to pack and may be used, so that filling can start
        // as soon as the player is in the zone.
        machine->unProcessedItems.emplace_back(NewObject());
        machine->interactable = true;
        return ring;
    }
    // A brief contact: the zone is destroyed after 0.1 s, so its effect has to last without it.
    void Touch(std::string_view tag) {
        Object& zone = AddZone(tag);
        RunFor(0.1);
        Destroy(zone);
    }
    static IdleCharacterCollision& Zones() { return *Registry().playerCollision; }

    Vec3 start{0};
    Ref<MachineBase> machine;
};

TEST_F(ZonesTest, ThePlayerTakesOnlyWithTheStickReleasedAndUpToItsCapacity) {
    Press({540, 400});
    // Fifteen pixels are a small push, but the stick still counts as held and nothing may be
    // taken.
    MoveTo({540, 415});
    Frames(2);
    AddZone(Tags::MachineOut, 0, 9);
    RunFor(0.5);
    EXPECT_EQ(Hands().HandCount(), 0);

    Release();
    RunFor(0.15);
    // Items come at intervals rather than all at once: two in the first 0.15 s, then on until the
    // hand is full, well before the machine's nine run out.
    EXPECT_EQ(Hands().HandCount(), 2);
    RunFor(1);
    EXPECT_EQ(Hands().HandCount(), Hands().MaxHandStackCount());
    EXPECT_TRUE(Hands().fullText->IsActive());
}

TEST_F(ZonesTest, LeavingAnEarlierZoneKeepsTheLaterOne) {
    AddZone(Tags::MachineOut);
    // The zones meet 1 ahead of the start, so the player's body enters the second before it has
    // quite left the first. That late exit must not drop the newer zone, the only one with a
    // product.
    AddZone(Tags::MachineOut, 2, 1);
    WalkTo(start + 2.5f * kForward);
    RunFor(0.5);
    EXPECT_EQ(Hands().HandCount(), 1);
}

TEST_F(ZonesTest, AZoneThatIsSwitchedOffIsNotWorkedFromAfar) {
    Object& zone = AddZone(Tags::MachineOut);
    RunFor(0.2);
    // The zone goes off with the player inside and comes back when the player is out of reach. The
    // old contact must not survive, or the product added afterwards would fly over from a
    // distance.
    zone.SetActive(false);
    WalkTo(start + 3.0f * kForward);
    zone.SetActive(true);
    machine->processedItems.emplace_back(NewObject());
    RunFor(0.5);
    EXPECT_EQ(Hands().HandCount(), 0);
}

TEST_F(ZonesTest, PackingPlacesThePlayerAndFillsTheRingInTheZonesTime) {
    Object& carried = NewObject();
    Hands().TakeObjectToHand(carried);
    CountingRing& ring = AddPackagingRing();
    RunFor(1.9);
    EXPECT_EQ(ring.completions, 0);
    // The stand and look points have heights of their own, but the player stays on the floor and
    // turns level.
    EXPECT_THAT(PlayerObject().Position(), IsNear(start + 0.5f * kRight));
    EXPECT_THAT(PlayerObject().Forward(), IsNear(kRight));
    // What the player carries is hidden while packing and must reappear on leaving the zone.
    EXPECT_FALSE(carried.IsActive());
    RunFor(0.6);
    EXPECT_EQ(ring.completions, 1);
    // After 2.5 s of a two-second ring, one round is complete and the next is at 0.5 / 2 = 0.25.
    EXPECT_NEAR(ring.fillingImage->FillAmount(), 0.25f, 0.04f);

    WalkTo(start + 3.0f * kForward);
    EXPECT_EQ(ring.fillingImage->FillAmount(), 0);
    EXPECT_FALSE(ring.playerOnFilling);
    EXPECT_TRUE(carried.IsActive());
}

TEST_F(ZonesTest, ARingThatAWorkerHasTakenIsLeftAlone) {
    CountingRing& ring = AddPackagingRing();
    // The flag is cleared as if a worker held the ring. The player must then neither be moved to
    // the stand nor reset the half-filled image on leaving.
    ring.activeForPlayer = false;
    ring.fillingImage->SetFillAmount(0.5f);
    RunFor(1);
    EXPECT_THAT(PlayerObject().Position(), IsNear(start));
    WalkTo(start + 3.0f * kForward);
    EXPECT_EQ(ring.fillingImage->FillAmount(), 0.5f);
}

TEST_F(ZonesTest, AWorkerTakesTheRingOverAndFillsItInItsOwnTime) {
    CountingRing& ring = AddPackagingRing();
    // Moves the ring out of the player's reach, so that only the worker can fill it.
    machine->Owner().SetPosition(start + 5.0f * kForward);
    Object& worker = Instantiate(
        [](Object& root) {
            root.Add<CharacterController>();
            root.Add<CharacterAnimation>().character = AddPerson(root, "Model", StaffLooks()[0]).root;
            root.Add<CharacterStack>().fullText = AddStackPoints(root, 1);
            auto& zones = root.Add<CharacterCollision>();
            zones.isAI = true;
            zones.fillingTimeInSeconds = 1;
            // A 50 percent upgrade halves the worker's one second to 0.5, so 1.2 s holds two
            // completions. The ring's own two seconds would have allowed none.
            zones.FillingTimeUpgrade(50);
        },
        machine->Owner().Position(), kNoRotation);
    TakeEffects(Effect::Haptic);
    RunFor(1.2);
    EXPECT_EQ(ring.completions, 2);
    EXPECT_FALSE(ring.activeForPlayer);
    EXPECT_THAT(TakeEffects(Effect::Haptic), testing::ElementsAre("MediumImpact", "MediumImpact"))
        << "a completed ring is felt, whoever filled it";

    // Moving the worker away ends the contact and must hand the ring back to the player.
    worker.SetPosition({0, 0, 40});
    RunFor(0.1);
    EXPECT_TRUE(ring.activeForPlayer);
}

TEST_F(ZonesTest, EachCameraZoneLeavesOnlyItsOwnCameraOn) {
    const std::pair<std::string_view, Ref<Object>> cameras[] = {
        {Tags::TriggerGardenCamera, Zones().gardenCamera},
        {Tags::TriggerFactoryCamera, Zones().factoryCamera},
        {Tags::TriggerStoreCamera, Zones().storeCamera}};
    for (const auto& entered : cameras) {
        Touch(entered.first);
        // Comparing addresses tells whether both loops are at the same entry. That works only
        // because both take their entries by reference.
        for (const auto& other : cameras)
            EXPECT_EQ(other.second->IsActive(), &other == &entered) << entered.first;
    }
}

TEST_F(ZonesTest, TheFullWallSinksOnlyWhenItStands) {
    Object& full = *(Zones().fullWall = NewObject());
    Object& half = *(Zones().halfWall = NewObject());
    AnimatorController controller;
    controller.AddState("Up", {});
    full.Add<Animator>(controller.Share());

    // The full wall is already down, so the store zone only has to leave the half wall showing and
    // must not raise the full one to sink it again.
    full.SetActive(false);
    Touch(Tags::StoreTrigger);
    RunFor(1.5);
    EXPECT_TRUE(!full.IsActive() && half.IsActive());

    Touch(Tags::BBQTrigger);
    EXPECT_TRUE(full.IsActive() && !half.IsActive());
    Touch(Tags::StoreTrigger);
    // Touch has already used 0.1 s, so this check falls at 0.9 s and the next at 1.2 s, either
    // side of the one-second sinking.
    RunFor(0.8);
    EXPECT_TRUE(full.IsActive()) << "it sinks for a second first";
    RunFor(0.3);
    EXPECT_TRUE(!full.IsActive() && half.IsActive());
}

TEST_F(ZonesTest, AGemBouncesAwayAndPaysOnceWhenTouched) {
    const Vec3 far{0, 0, 40};
    // Spawned far from the player, so that the bounce can finish before anything collects the gem.
    const Ref<Object> gem = Registry().diamondPool->SpawnAndGetObject(far);
    RunFor(1.1);
    EXPECT_NEAR(glm::distance(gem->Position(), far + 0.6f * kUp), 6, 1e-3f);

    gem->SetPosition(start + 0.6f * kUp);
    // The player stays on the spot for 3 s, yet the gem may pay only once.
    RunFor(3);
    EXPECT_FALSE(gem->IsActive());
    EXPECT_EQ(GemManager::Instance()->currencyAmount, 1);
}

using HireSpotTest = RestaurantTest;

TEST_F(HireSpotTest, TheRingGainsAStepAFrameOpensTheOfferAndIsLetGoOnTheWayOut) {
    OwnAllPads();
    Open();
    Object& spot = *FindAllByTag(Tags::BuyWorker).at(0);
    const Worker& worker = *spot.GetInParent<Worker>();
    WalkTo(spot.Position());
    IdleCharacterCollision& zones = *Registry().playerCollision;
    ASSERT_EQ(zones.colliderTouched.Get(), spot.Get<Collider>().Get());
    // Read after arrival, because the ring may already have begun to fill during the walk.
    const float before = worker.fillingImage->FillAmount();
    Frames(10);
    // Ten frames add 0.2, so the step is 0.02 a frame and does not depend on how long a frame
    // lasts.
    EXPECT_NEAR(worker.fillingImage->FillAmount(), before + 0.2f, 1e-4f);
    RunFor(1);
    EXPECT_TRUE(worker.buyWorkerCanvas->IsActive());
    // Opening the offer lets go of the zone, so the ring does not keep filling behind the canvas.
    EXPECT_FALSE(zones.colliderTouched);

    worker.buyWorkerCanvas->SetActive(false);
    // The canvas was switched off directly rather than through its own controls, so the joystick
    // has to be brought back by hand before the player can walk.
    Registry().OpenJoystick();
    WalkTo(spot.Position() + 4.0f * kForward);
    EXPECT_FALSE(zones.fillingImage);
    EXPECT_EQ(worker.fillingImage->FillAmount(), 0);
}

}  // namespace
}  // namespace spud
