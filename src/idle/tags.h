/*
 * Keeps the tag texts in one place, so that code which tests a zone or an item names a constant
 * and a slip in the name fails to compile instead of quietly matching nothing. The values are
 * compile-time views of literals, so they cost no allocation and stay valid for the whole run.
 * Below them stand two settings for the zones that light up around the player.
 */
#pragma once

#include <string_view>

namespace spud {

/// The tags by which the restaurant tells zones and items apart. Each reads as its name.
struct Tags {
    // string_view compares letter by letter and minds case, so a value has to agree exactly with
    // the tag set on the object.
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Money = "Money";
    static constexpr std::string_view UpgradeSpeed = "UpgradeSpeed";
    static constexpr std::string_view NewArea = "NewArea";
    static constexpr std::string_view UpgradeAreas = "UpgradeAreas";
    static constexpr std::string_view RafBallArea = "RafBallArea";  ///< "raf" is a shelf
    // Begins with the whole of "Money". Compare entire tags, since a test by prefix would take
    // this zone for money.
    static constexpr std::string_view MoneyTrigger = "MoneyTrigger";
    // Also the start of "UpgradeSpeed" and "UpgradeAreas" and the end of "BarbequeUpgrade", which
    // are tags of their own.
    static constexpr std::string_view Upgrade = "Upgrade";
    static constexpr std::string_view Ball = "Ball";
    static constexpr std::string_view SellingTruck = "SellingTruck";
    static constexpr std::string_view Mud = "Mud";
    static constexpr std::string_view Pig = "Pig";
    static constexpr std::string_view Meat = "Meat";
    static constexpr std::string_view Steak = "Steak";
    static constexpr std::string_view Sausage = "Sausage";
    static constexpr std::string_view Mince = "Mince";
    static constexpr std::string_view Chicken = "Chicken";
    static constexpr std::string_view ChickenMeat = "ChickenMeat";
    static constexpr std::string_view ChickenLeg = "ChickenLeg";
    static constexpr std::string_view ChickenNugget = "ChickenNugget";
    // Mince, steak and sausage have a cooked tag beside the plain one; chicken legs and nuggets
    // have none.
    static constexpr std::string_view CookedMince = "CookedMince";
    static constexpr std::string_view CookedSteak = "CookedSteak";
    static constexpr std::string_view CookedSausage = "CookedSausage";
    // A dirty item has a tag of its own, made of "Dirty" and the plain name, so a test for "Steak"
    // does not catch "DirtySteak".
    static constexpr std::string_view DirtyMince = "DirtyMince";
    static constexpr std::string_view DirtySteak = "DirtySteak";
    static constexpr std::string_view DirtySausage = "DirtySausage";
    static constexpr std::string_view DirtyChickenLeg = "DirtyChickenLeg";
    static constexpr std::string_view DirtyChickenNugget = "DirtyChickenNugget";
    static constexpr std::string_view Diamond = "Diamond";
    static constexpr std::string_view PigBurger = "PigBurger";
    // The packed forms of the burger and the bucket are separate tags too, and have no dirty
    // counterpart.
    static constexpr std::string_view PigBurgerPackage = "PigBurgerPackage";
    static constexpr std::string_view ChickenBucket = "ChickenBucket";  ///< a bucket of fries
    static constexpr std::string_view ChickenBucketPackage = "ChickenBucketPackage";
    static constexpr std::string_view DirtyChickenBucket = "DirtyChickenBucket";
    static constexpr std::string_view DirtyPigBurger = "DirtyPigBurger";
    static constexpr std::string_view MachineIn = "MachineIn";
    static constexpr std::string_view MachineOut = "MachineOut";
    static constexpr std::string_view CabinetIn = "CabinetIn";
    static constexpr std::string_view PayDesk = "PayDesk";
    static constexpr std::string_view ReceptionChair = "ReceptionChair";
    static constexpr std::string_view CleanTable = "CleanTable";
    static constexpr std::string_view Trash = "Trash";
    static constexpr std::string_view BarbequeUpgrade = "BarbequeUpgrade";
    // Borne by the trigger under a worker's groundCanvas, which is hidden by the hire and enabled
    // again once the worker is back.
    static constexpr std::string_view BuyWorker = "BuyWorker";
    static constexpr std::string_view TriggerStoreCamera = "TriggerStoreCamera";
    static constexpr std::string_view TriggerGardenCamera = "TriggerGardenCamera";
    static constexpr std::string_view TriggerFactoryCamera = "TriggerFactoryCamera";
    // Not to be mixed up with "TriggerStoreCamera" above, where the word order is the other way
    // round.
    static constexpr std::string_view StoreTrigger = "StoreTrigger";
    static constexpr std::string_view BBQTrigger = "BBQTrigger";
    static constexpr std::string_view Market = "Market";
    static constexpr std::string_view RV = "RV";
    static constexpr std::string_view RVDoor = "RVDoor";
    static constexpr std::string_view RVGiftWheel = "RVGiftWheel";
    static constexpr std::string_view TipJar = "TipJar";
    static constexpr std::string_view ReceptionItemPlacer = "ReceptionItemPlacer";
    static constexpr std::string_view GardenCorner = "GardenCorner";
    static constexpr std::string_view VipAcception = "VipAcception";
    static constexpr std::string_view Packaging = "Packaging";
    static constexpr std::string_view BuyVehicle = "BuyVehicle";
    // Here the word "Tag" is part of the value itself.
    static constexpr std::string_view ItemLoaderTag = "ItemLoaderTag";
    static constexpr std::string_view ItemShopButton = "ItemShopButton";
    static constexpr std::string_view IdleButton = "IdleButton";
    static constexpr std::string_view FullScreenButton = "FullScreenButton";
};

/// The layer of the zones that light up while the player stands in them.
inline constexpr int kHighlightLayer = 7;
/// The opacity of their "Background" once the player has left.
inline constexpr float kRestingZoneAlpha = 200.0f / 255;

}  // namespace spud
