/*
 * Sends each product back to the pool of its own kind, so that whoever holds a PoolObject can
 * return it without knowing which pool that is.
 */
#include "idle/production/products.h"

#include "idle/production/restaurant_components.h"

namespace spud {

void ObjectWithALotOfPieces::ClosePieces() {
    for (const Ref<Object>& piece : pieces) piece->SetActive(false);
}

void ChickenBucket::SendBackToPool() { Restaurant().potatoBucketPool->CloseObjectAndAddList(Owner()); }

void ChickenBucketPackage::SendBackToPool() {
    Restaurant().potatoBucketPackagePool->CloseObjectAndAddList(Owner());
}

void DirtyChickenBucket::SendBackToPool() {
    Restaurant().dirtyPotatoBucketPool->CloseObjectAndAddList(Owner());
}

}  // namespace spud
