#pragma once

#include <vector>

#include "idle/player/stack_object.h"
#include "idle/production/pool.h"
#include "platform/scene/object.h"
#include "shell/lists.h"

namespace spud {

/// A container and the food that drops into it.
class ObjectWithALotOfPieces : public Component {
public:
    std::vector<Ref<Object>> pieces;  ///< each rests at its local origin
    Ref<Object> package;              ///< the container

    const std::vector<Ref<Object>>& GetPieces() const { return pieces; }
    Ref<Object> GetPackage() const { return package; }
    int PiecesCount() const { return Count(pieces); }
    void ClosePieces();
};

/// A bucket of fries.
class ChickenBucket : public ObjectWithALotOfPieces, public PoolObject {
public:
    void SendBackToPool() override;
};

/// Four buckets in a box, for the drive-thru.
class ChickenBucketPackage : public Component, public PoolObject {
public:
    void SendBackToPool() override;
};

/// What a guest leaves on the table.
class DirtyChickenBucket : public StackObject, public PoolObject {
public:
    void SendBackToPool() override;
};

}  // namespace spud
