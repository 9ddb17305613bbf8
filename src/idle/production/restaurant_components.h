#pragma once

#include <cstdint>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "shell/game_components.h"

namespace spud {

class Animator;
class ChickenBucketMachine;
class CustomerSpawner;
class DirtyPotatoBucketPool;
class FoodTransformation;
class Image;
class Line;
class MachineBase;
class Payment;
class PotatoBucketPackagePool;
class PotatoBucketPool;
class TableManager;

/// The half of the registry that any kind of restaurant has, on the registry's object.
class RestaurantComponents : public Component {
public:
    Ref<TableManager> tableManager;
    Sprite tableImage;  ///< in the bubble of a customer who waits for a table
    Ref<FoodTransformation> foodTransformation;
    Ref<Animator> expandingAnimator;  ///< has the trigger "Expand"

    Ref<CustomerSpawner> carSpawner;
    Ref<Line> driveThruLine;        ///< set when the drive-thru opens
    Ref<Payment> paymentDriveThru;  ///< set when the drive-thru opens

    uint8_t customerMoneyCount = 0;     ///< bills that a walk-in customer or a car pays
    uint8_t vipCustomerMoneyCount = 0;  ///< bills that a VIP pays

    void ExpandArea(float speed);
};

/// The machines, pools and pictures of the fries restaurant.
class PotatoRestaurantComponents : public RestaurantComponents {
public:
    Sprite bucketImage;   ///< a walk-in customer's order
    Sprite packageImage;  ///< a car's order
    Ref<PotatoBucketPool> potatoBucketPool;
    Ref<DirtyPotatoBucketPool> dirtyPotatoBucketPool;
    Ref<PotatoBucketPackagePool> potatoBucketPackagePool;
    Ref<ChickenBucketMachine> chickenBucketMachine1;
    Ref<MachineBase> chickenBucketMachine2;
    Ref<MachineBase> packagingMachine;

    /// One that the unlock chain does not sell is absent.
    std::array<Ref<MachineBase>, 3> Machines() const;
    void CloseAllPointers();
    /// Shows those that have a reason.
    void OpenAllPointers();

private:
    void Started() override;
};

/// The restaurant of the scene.
inline PotatoRestaurantComponents& Restaurant() { return *Registry().potatoRestaurantComponents; }

/// A progress bar's parts, kept together for a scene to use.
class AnimalBar : public Component {
public:
    Ref<Object> bar;
    Ref<Image> barImage;
    float barTimeInSeconds = 0;
};

}  // namespace spud
