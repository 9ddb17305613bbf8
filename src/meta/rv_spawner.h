#pragma once

#include <string>
#include <vector>

#include "meta/rv.h"
#include "platform/scene/world.h"
#include "shell/singleton.h"

namespace spud {

/// What one kind of pickup looks like, and where it may appear.
struct MainRV {
    RvTypes rvType = RvTypes::moneyBag;
    std::vector<Template> rvPrefab;  ///< of several, the last is never drawn
    std::vector<Ref<Object>> randomPoints;
};

/// What both spawners do. A spawner brings the first pickup of each kind; each then asks for its successor.
class RVSpawning {
public:
    float minRandomTime = 15;  ///< seconds until a pickup appears
    float maxRandomTime = 400;

    /// The spawner for one area if the scene has one, else the other, and else null.
    static RVSpawning* OfScene();

    /// Spawns one pickup after `time` seconds.
    void InstantaiteRV(RvTypes rvType, float time);
    void SpawnSomeTime(RvTypes rvType);

protected:
    explicit RVSpawning(Component& spawner) : spawner(spawner) {}
    virtual ~RVSpawning() = default;

    void SpawnEachKind();
    /// Null for a kind that this scene does not have.
    virtual const MainRV* EntryOf(RvTypes rvType) const = 0;

private:
    Sequence SpawnAfter(RvTypes rvType, float time);

    Component& spawner;
};

class RVSpawner : public Singleton<RVSpawner>, public RVSpawning {
public:
    std::vector<MainRV> rvs;

    RVSpawner() : RVSpawning(static_cast<Component&>(*this)) {}

private:
    void Started() override { SpawnEachKind(); }
    const MainRV* EntryOf(RvTypes rvType) const override;
};

struct AreaCheckNames {
    std::string areaCheckName;  ///< stored as 1 once the area is open; "" for one that always is
};

struct MainRvMultipleAreaRandomPoints {
    std::vector<Ref<Object>> randomPointsAreas;
};

/// Its `randomPoints` start empty.
struct MainRVMultipleArea : MainRV {
    std::vector<MainRvMultipleAreaRandomPoints> randomPointsAreas;  ///< in the order of `areaCheckNames`
};

/// Takes an area's points into use once that area is open.
class RVSpawnerForSceneALotOfAreas : public Singleton<RVSpawnerForSceneALotOfAreas>, public RVSpawning {
public:
    using RvTypes = spud::RvTypes;

    std::vector<AreaCheckNames> areaCheckNames;
    std::vector<MainRVMultipleArea> rvs;

    RVSpawnerForSceneALotOfAreas() : RVSpawning(static_cast<Component&>(*this)) {}

private:
    void Created() override;
    void Started() override { SpawnEachKind(); }
    const MainRV* EntryOf(RvTypes rvType) const override;
    void CheckAreas();
};

}  // namespace spud
