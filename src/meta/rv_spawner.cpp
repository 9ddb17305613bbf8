/*
 * Places pickups at random points after random waits. Both spawners start one wait per kind, and
 * pickups ask for their successors through OfScene and SpawnSomeTime. The spawners differ in the
 * list behind EntryOf: one has its points from the start, the other gains an area's points when
 * CheckAreas finds that area open.
 */
#include "meta/rv_spawner.h"

#include "platform/core/random.h"
#include "platform/storage/store.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr float kAreaCheckInterval = 10;  // seconds

template <class Entry>
const MainRV* FirstOfKind(const std::vector<Entry>& entries, RvTypes rvType) {
    for (const Entry& entry : entries) {
        if (entry.rvType == rvType) return &entry;
    }
    return nullptr;
}

std::vector<Vec3> ActivePoints(const MainRV& entry) {
    std::vector<Vec3> active;
    for (const Ref<Object>& point : entry.randomPoints) {
        if (point && point->IsActive()) active.push_back(point->Position());
    }
    return active;
}

void Spawn(const MainRV& entry) {
    const std::vector<Vec3> points = ActivePoints(entry);
    if (points.empty() || entry.rvPrefab.empty()) return;
    const Vec3 point = points[Rng().Int(0, Count(points))];
    Instantiate(entry.rvPrefab[Rng().Int(0, Count(entry.rvPrefab) - 1)], point, Euler({0, 180, 0}));
}

}  // namespace

RVSpawning* RVSpawning::OfScene() {
    if (const Ref<RVSpawner> single = RVSpawner::Instance()) return single.Get();
    return RVSpawnerForSceneALotOfAreas::Instance().Get();
}

void RVSpawning::SpawnEachKind() {
    for (const RvTypes kind :
         {RvTypes::moneyBag, RvTypes::hoverboard, RvTypes::diamondBag, RvTypes::magicGlove})
        SpawnSomeTime(kind);
}

void RVSpawning::SpawnSomeTime(RvTypes rvType) {
    InstantaiteRV(rvType, Rng().Float(minRandomTime, maxRandomTime));
}

// The wait runs on the spawner, so it outlives the pickup that asked for it.
void RVSpawning::InstantaiteRV(RvTypes rvType, float time) { spawner.Run(SpawnAfter(rvType, time)); }

Sequence RVSpawning::SpawnAfter(RvTypes rvType, float time) {
    co_await Seconds(time);
    // Points are gathered after the wait, so those switched on meanwhile count. With none active
    // nothing appears, and there is no second try.
    if (const MainRV* entry = EntryOf(rvType)) Spawn(*entry);
}

const MainRV* RVSpawner::EntryOf(RvTypes rvType) const { return FirstOfKind(rvs, rvType); }

void RVSpawnerForSceneALotOfAreas::Created() {
    Singleton::Created();
    CheckAreas();
    CallRepeating("CheckAreas", kAreaCheckInterval, kAreaCheckInterval, [this] { CheckAreas(); });
}

const MainRV* RVSpawnerForSceneALotOfAreas::EntryOf(RvTypes rvType) const { return FirstOfKind(rvs, rvType); }

void RVSpawnerForSceneALotOfAreas::CheckAreas() {
    for (size_t area = 0; area < areaCheckNames.size(); ++area) {
        const std::string& key = areaCheckNames[area].areaCheckName;
        if (!key.empty() && Prefs().GetInt(key) != 1) continue;
        for (MainRVMultipleArea& entry : rvs) {
            // Each entry needs a point list for every area name, or at() throws.
            for (const Ref<Object>& point : entry.randomPointsAreas.at(area).randomPointsAreas) {
                // CheckAreas repeats every 10 seconds, so without this test an open area's points
                // would be added again and again.
                if (!Contains(entry.randomPoints, point)) entry.randomPoints.push_back(point);
            }
        }
    }
}

}  // namespace spud
