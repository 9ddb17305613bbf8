#pragma once

#include <vector>

#include "platform/scene/world.h"

namespace spud {

/// Something that knows the pool of its kind.
class PoolObject {
public:
    virtual void SendBackToPool() = 0;

protected:
    virtual ~PoolObject() = default;
};

/// Hidden copies of one template, for things that come and go all the time. It never runs out.
class Pool : public Component {
public:
    Template poolObject;
    Ref<Object> parent;             ///< where the waiting copies hang
    std::vector<Ref<Object>> pool;  ///< the first goes out next, and returns go last

    /// Makes this many more.
    void Initialize(int count);
    /// A copy at this place, turned to face the camera and of the template's size.
    Ref<Object> SpawnAndGetObject(Vec3 position);
    /// Takes an object back, wherever it came from, and stops its tweens.
    void CloseObjectAndAddList(Ref<Object> obj);
    /// Grows it from nothing.
    void ScaleUpSomeObject(Ref<Object> obj);
    int Count() const { return static_cast<int>(pool.size()); }

protected:
    /// Takes the first copy off the list, still hidden.
    Object& Draw();

private:
    Vec3 startingScale{1};
};

class PotatoBucketPool : public Pool {};
class DirtyPotatoBucketPool : public Pool {};
class PotatoBucketPackagePool : public Pool {};

class DiamondPool : public Pool {
private:
    void Started() override { Initialize(2); }
};

}  // namespace spud
