#pragma once

#include "idle/player/filling_image_action.h"
#include "idle/production/stack_machines.h"

namespace spud {

class Animator;
class CharacterAnimation;
class Collider;

/// The packing table: each turn of its ring puts one bucket into the open box, and a full box becomes a
/// package.
class ChickenBucketPackagingMachine : public SingleStackMachine {
public:
    bool boxOpen = false;
    std::vector<Ref<Object>> boxPoints;  ///< the box's four slots, in filling order
    Ref<Object> boxPoint;                ///< where a new package appears
    Ref<Animator> packageAnimator;
    Ref<Collider> entryCanvas;  ///< the input zone
    std::vector<Ref<Object>> itemsInsideBox;
    Ref<CharacterAnimation> characterAnimation;  ///< of whoever packed last

    void DetermineMachineToPlayerConnection(CharacterCollision& character) override;
    void TakeItemsToMachine(Ref<Object> item, Ref<CharacterStack> stack, bool isAI) override;
    /// Packs nothing while every slot is taken or spoken for.
    void PackOneBucket();
    void JumpItemToBox(Object& item, const Object& positionInsideBox);
    void OpenPackageAnimation();
    void ClosePackageAnimation();

protected:
    void Enabled() override;
    void Started() override;

private:
    void LandInBox(Object& item);
    Sequence ReplaceFullBox();

    int itemsInFlight = 0;  ///< a give frees the ring, so a second bucket can set off before the first lands
};

/// The packing table's ring.
class PackagingChickenBucket : public FillingImageAction {
public:
    Ref<ChickenBucketPackagingMachine> chickenBucketPackagingMachine;

    void Action(bool isAI, CharacterAnimation& characterAnimation) override;
};

}  // namespace spud
