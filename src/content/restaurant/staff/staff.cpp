/*
 * Turns the staff data into workers standing in the restaurant, and gives fryers and workers their
 * upgrade pads. AddStaffAndUpgrades handles the fryers first, then builds each worker with
 * AddWorker and hands it to the buy pad that opens it. A worker starts as a bare object with the
 * component for its job; skills, hire spot, panel, upgrades and cameras are then added to it and
 * linked through its fields. The pads, the fryers and the packaging machine must already be in
 * `parts`, since the code here looks them up and dereferences them.
 */
#include "content/restaurant/staff/staff.h"

#include "content/art/people.h"
#include "content/game_data.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/restaurant_cameras.h"
#include "content/restaurant/restaurant_player.h"
#include "content/restaurant/staff/hiring_panel.h"
#include "content/restaurant/staff/upgrade_pads.h"
#include "content/restaurant/stations/stations.h"
#include "content/ui/pictures.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/upgrades.h"
#include "idle/production/restaurant_components.h"
#include "idle/staff/cashiers.h"
#include "idle/staff/kitchen_worker.h"
#include "idle/staff/worker_companions.h"
#include "idle/tags.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "shell/extension_methods.h"

namespace spud {
namespace {

using namespace palette;
using Job = WorkerData::Job;

// Shared by the navigation agent and the trigger capsule, so the worker's path clearance and its
// reach into zones change together.
constexpr float kWorkerRadius = 0.42f;
/// A worker stands this far off the middle of a fryer's zone, which leaves the player room beside it.
const Vec3 kElbowRoom{-0.45f, 0, 0};

/// What goes with a job.
struct Post {
    int look;  ///< among the StaffLooks
    // Only a reference, so it must be bound to something that outlives the Post, as the constants
    // in `plan` do.
    const plan::StaffSpots& spots;
    JobAdvert advert;
};

// Tests for two jobs and treats whatever is left as the drive-thru. A new Job therefore needs a
// branch both here and in AddJob, or it would quietly get the drive-thru's post and component.
Post PostOf(Job job) {
    if (job == Job::Kitchen) {
        return {0,
                plan::kKitchenWorker,
                {"KITCHEN HELP", "Carries fries to the counter and packs the boxes!", "fries"}};
    }
    if (job == Job::Cashier)
        return {1, plan::kCashier, {"CASHIER", "Takes the payments at the counter for you!", "register"}};
    return {2, plan::kDriveThruCashier, {"DRIVE-THRU", "Takes the payments at the drive-thru for you!", "car"}};
}

// Takes at most one fryer per pad, in the order of the pads, and skips pads that sell something
// else. Inactive objects are searched too, so a fryer in an area that is switched off is still
// found.
std::vector<Ref<ChickenBucketMachine>> Fryers(const RestaurantParts& parts) {
    std::vector<Ref<ChickenBucketMachine>> fryers;
    for (const Ref<BuyNewThing>& pad : parts.pads) {
        if (const auto fryer = pad->newArea->GetInChildren<ChickenBucketMachine>(Inactive::Include))
            fryers.push_back(fryer);
    }
    return fryers;
}

// Gives the kitchen worker its route: the fryers to collect from, then the packaging table.
// `machines` and `burgerStackPoints` grow together, so entry i of one belongs to entry i of the
// other; skipping an entry in just one of them would send the worker to the wrong fryer's spot.
Worker& AddKitchenJob(Object& root, const RestaurantParts& parts) {
    auto& worker = root.Add<PigRestaurantPackagingWorker>();
    for (const Ref<ChickenBucketMachine>& fryer : Fryers(parts)) {
        worker.machines.emplace_back(fryer);
        worker.burgerStackPoints.emplace_back(
            fryer->Owner().AddChild("WorkerSpot", kFryerZoneOffset + kElbowRoom));
    }
    const Object& table = parts.restaurant.packagingMachine->Owner();
    worker.packagingMachine = parts.restaurant.packagingMachine;
    worker.packagingMachineInPoint = table.Get<ChickenBucketPackagingMachine>()->entryCanvas->Owner();
    worker.packaging = table.GetInChildren<PackagingChickenBucket>(Inactive::Include);
    // The two points come from the packaging component found just above, so that lookup has to
    // come first and must succeed.
    worker.packagingPoint = worker.packaging->playerPosition;
    worker.packagingRotationPoint = worker.packaging->playerLookPosition;
    return worker;
}

Worker& AddJob(Object& root, Job job, const RestaurantParts& parts) {
    if (job == Job::Kitchen) return AddKitchenJob(root, parts);
    if (job == Job::Cashier) return root.Add<PigRestaurantLineWorker>();
    return root.Add<PigRestaurantDriveThruWorker>();
}

// Splits each skill in two: `atFirst` goes to the component that uses it now, `atBest` to the
// worker as the limit for upgrades. A speed of {3, 6} gives an agent speed of 3 and a maximumSpeed
// of 6. For the ring time the better value is the smaller one, so its limit is a minimum.
void AddSkills(Worker& worker, const WorkerData& data) {
    Object& root = worker.Owner();
    NavAgent& agent = root.Add<NavAgent>();
    agent.radius = kWorkerRadius;
    agent.acceleration = 20;
    agent.speed = data.speed.atFirst;
    worker.maximumSpeed = data.speed.atBest;

    auto& stack = root.Add<WorkerStack>();
    stack.fullText = AddStackPoints(root, 1);
    // Only the player needs telling that a hand is full.
    stack.fullText->Find("Card")->SetActive(false);
    // The cast drops a fraction, so a first capacity of 2.5 means 2 items in hand.
    stack.maxObjectCountInHand = static_cast<int>(data.capacity.atFirst);
    worker.maximumHandStack = data.capacity.atBest;

    // A trigger, so that the player can share a zone with it and is never boxed in.
    root.Add<CapsuleCollider>(kWorkerRadius, 2.0f, kUp).AsTrigger();
    auto& zones = root.Add<WorkerCollision>();
    // True for both cashiers, false for the kitchen help.
    zones.receptionWorker = data.job != Job::Kitchen;
    zones.fillingTimeInSeconds = data.ringTime.atFirst;
    worker.minimumFillingImageTime = data.ringTime.atBest;
}

// `spot` is given in the world but the zone is placed relative to the worker: with the worker at
// {2, 0, 3} and the spot at {2, 0, 5}, the offset is {0, 0, 2}. The worker must therefore stand at
// its waiting place already.
void AddHireSpot(Worker& worker, Vec3 spot) {
    const FloorZone zone = AddFloorZone(worker.Owner(), "BuyCanvas", "HireSpot", Tags::BuyWorker,
                                        spot - worker.Owner().Position(), {"worker", kAmber, true, 2});
    AddLabel(AddCard(zone.trigger, "Tag", Centered({250, 104}, {0, -124}), kGreen, 36), "Text", "HIRE",
             Inset(12, 6, 12, 0), 66);
    worker.groundCanvas = zone.canvas;
    worker.fillingImage = zone.ring;
}

/// A close-up that keeps up with the worker, wherever its job has taken it.
Object& AddUpgradeCamera(const RestaurantParts& parts, Object& upgrades, Object& worker) {
    Object& camera = AddCloseUp(parts, upgrades);
    camera.name = "UpgradeCamera";
    VirtualCamera& shot = *camera.Get<VirtualCamera>();
    shot.follow = worker;
    // Reuses the close-up's place relative to the pad as the offset from the worker, drawn in by a
    // quarter and raised by one: {0, 8, -8} becomes {0, 7, -6}.
    shot.followOffset = camera.LocalPosition() * 0.75f + kUp;
    shot.damping = Vec3{0.15f};
    return camera;
}

// The order matters. The job component comes first because the later steps fill its fields, and
// the character must exist before AddHiringPanel takes its portrait. The upgrades come before the
// upgrade camera, which is placed from them.
Worker& AddWorker(RestaurantParts& parts, Object& staff, const WorkerData& data) {
    const Post post = PostOf(data.job);
    Object& root = staff.AddChild(data.name, post.spots.waiting);
    Worker& worker = AddJob(root, data.job, parts);
    worker.needDiamondCount = static_cast<float>(data.gems);
    worker.character = AddPerson(root, "Model", StaffLooks()[post.look]).root;
    auto& animation = root.Add<WorkerAnimation>();
    animation.character = worker.character;
    animation.walkingLimitSpeed = 4;
    AddSkills(worker, data);
    AddHireSpot(worker, post.spots.hiring);
    AddHiringPanel(worker, post.advert);
    worker.camera = AddCloseUp(parts, root);

    Object& upgrades = AddWorkerUpgrades(worker, data.upgrades, post.spots.upgrading).Owner();
    root.Add<WorkerUI>().upgrade = upgrades;
    worker.upgradeCamera = AddUpgradeCamera(parts, upgrades, root);
    return worker;
}

}  // namespace

void AddStaffAndUpgrades(RestaurantParts& parts) {
    const StaffData& data = parts.data.staff;
    for (const Ref<ChickenBucketMachine>& fryer : Fryers(parts)) {
        // There are two spots to choose from here: the first fryer takes 0 and any other takes 1,
        // so a third fryer would land on the second one's pad.
        const bool isFirst = fryer == parts.restaurant.chickenBucketMachine1;
        AddFryerUpgrades(*fryer, data.fryer, plan::kFryerUpgradePads[isFirst ? 0 : 1]);
    }
    Object& staff = parts.scene.Add("Staff");
    for (const WorkerData& worker : data.workers) {
        // `after` was resolved as an index into the unlock chain, so `parts.pads` must keep the
        // chain's order. Several workers may wait on the same pad.
        parts.pads[worker.after]->workerOpenToAfterBuy.emplace_back(AddWorker(parts, staff, worker));
    }
}

}  // namespace spud
