/*
 * Turns the list of purchases into buy pads, each with its station already built but hidden.
 * AddUnlockChain goes through the list in order, and AddLink picks the function for what an entry
 * sells. That function calls AddPad for the closed pad and an empty station, has the station
 * furnished, and returns the pad to be linked to the one that unlocks it. Everything sold hangs
 * under the pad's new area, which is switched off before the furnishing starts.
 */
#include "content/restaurant/unlock_chain.h"

#include "content/art/effects.h"
#include "content/game_data.h"
#include "content/restaurant/building/building.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/restaurant_cameras.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/restaurant/stations/decor.h"
#include "content/restaurant/stations/variants.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/buyables.h"
#include "idle/building/star_manager.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"
#include "platform/animation/animator.h"

namespace spud {
namespace {

constexpr std::string_view kPadTag = "BuyArea";

/// Confetti for a purchase but not for a later visit: only a purchase enables the area's animator.
void AddCelebration(Object& area) {
    // One controller is shared by all areas. Once an animator is enabled, the clip switches on the
    // child named "Confetti", and that in turn sets off the burst, so the name here and in
    // AddEffect must agree.
    static const SharedController kCelebration =
        AnimatorController::Playing(Clip::Once(0.1f).On("Confetti").Show(Hold(1)));
    ParticleSettings confetti = effects::Confetti();
    confetti.playWhenEnabled = true;
    confetti.burst = 50;
    AddEffect(area, "Confetti", confetti).Owner().SetActive(false);
    area.Add<Animator>(kCelebration).SetEnabled(false);
}

void AddStars(BuyNewThing& pad, const PadData& data, std::string_view icon) {
    auto& stars = pad.Owner().Add<BuyNewThingStarValue>();
    stars.needStarLevel = data.level;
    stars.expToEarn = data.stars;
    stars.saveKey = "StarsOf";
    // The canvas must exist by now, which is why AddPad makes it before calling this.
    stars.buyUI = pad.canvas;
    AddLockMarker(pad.Owner(), stars, icon);
}

/// A closed pad at `position`. Its station, still empty, stands at `stationPosition`.
Station AddPad(RestaurantParts& parts, const PadData& data, std::string_view icon, Vec3 position,
               Vec3 stationPosition) {
    Object& root = parts.scene.Add(data.name, position);
    root.tag = kPadTag;
    BuyNewThing& pad = root.Add<BuyNewThing>();
    pad.cost = static_cast<float>(data.price);
    pad.saveThisWhenBought = data.price == 0;
    // A negative `after` marks an entry that no other purchase unlocks.
    pad.firstObject = data.after < 0;
    pad.canvas = root.AddChild("Canvas");
    pad.canvas->tag = Tags::NewArea;
    AddPriceMarker(*pad.canvas, pad, icon);
    AddStars(pad, data, icon);
    pad.camera = AddCloseUp(parts, root);

    pad.oldArea = root.AddChild("OldArea");
    pad.newArea = root.AddChild("NewArea");
    // The station hangs under the pad, so it gets the difference as its offset. A fryer's pad lies
    // 3 in front of it, the offset is then {0, 0, 3}, and the station lands on the fryer's spot.
    Object& station = pad.newArea->AddChild("Station", stationPosition - position);
    AddCelebration(*pad.newArea);
    pad.newArea->SetActive(false);
    // Comes last because WithVariants hangs its holders under the new area and its selection on
    // the pad.
    return data.hasVariants ? WithVariants({station, pad}, parts) : Station{station, pad};
}

// Spots count through the indoor tables first and then the garden. With four tables indoors, spot
// 5 would be garden table 1. A number beyond the garden throws.
Vec3 TableSpot(int spot) {
    const int indoors = static_cast<int>(plan::kIndoorTables.size());
    return spot < indoors ? plan::kIndoorTables[spot] : plan::kGardenTables.at(spot - indoors);
}

BuyNewThing& AddCounterPad(RestaurantParts& parts, const PadData& data) {
    const Station station = AddPad(parts, data, "register", plan::kCounter, plan::kCounter);
    BuildCounter(station, parts);
    // Pad and counter share one place, so the buyer would otherwise be standing inside the counter
    // when it opens.
    station.SendBuyerTo(plan::kCounterDropOff);
    return station.pad;
}

BuyNewThing& AddFryerPad(RestaurantParts& parts, const PadData& data) {
    const Vec3 spot = plan::kFryers.at(data.spot);
    const Station station = AddPad(parts, data, "fryer", spot + kFryerZoneOffset, spot);
    ChickenBucketMachine& fryer = BuildFryer(station, parts);
    // Only after BuildFryer, as the variants look for the models it has added.
    if (data.hasVariants) OfferFryerVariants(station);
    // The restaurant has two places for fryers: spot 0 takes the first, and any other spot the
    // second.
    if (data.spot == 0) {
        parts.restaurant.chickenBucketMachine1 = fryer;
    } else {
        parts.restaurant.chickenBucketMachine2 = fryer;
    }
    return station.pad;
}

BuyNewThing& AddTablePad(RestaurantParts& parts, const PadData& data) {
    const Vec3 spot = TableSpot(data.spot);
    const Station station = AddPad(parts, data, "table", spot, spot);
    // The position decides the look, not the number, so a table moved across the garden's border
    // in the plan changes its style and its variants.
    const bool inGarden = plan::kGarden.Contains({spot.x, spot.z});
    BuildTable(station, inGarden ? kGardenTableLook : kIndoorTableLook);
    if (data.hasVariants) inGarden ? OfferGardenTableVariants(station) : OfferTableVariants(station);
    // Whoever is to choose a variant must not stand in front of it.
    const Vec3 aside{spot.x < 0 ? 2.7f : -2.7f, 0, -1.8f};
    station.SendBuyerTo(spot + (data.hasVariants ? aside : kForward * -1.5f));
    return station.pad;
}

BuyNewThing& AddGardenPad(RestaurantParts& parts, const PadData& data, const RestaurantBuilding& building) {
    const Station station = AddPad(parts, data, "garden", plan::kGardenPad, plan::kGardenGate);
    station.root.Add<ExpandPigRestaurantArea>();
    // What the building shows in place of the garden until it is bought.
    station.pad.objectsToCloseAfterBuy = {building.gardenClosed};
    parts.restaurant.expandingAnimator = building.gardenAnimator;
    return station.pad;
}

BuyNewThing& AddPackagingPad(RestaurantParts& parts, const PadData& data, const RestaurantBuilding& building) {
    const Station station = AddPad(parts, data, "package", plan::kPackagingPad, plan::kPackagingMachine);
    parts.restaurant.packagingMachine = BuildPackagingTable(station, parts);
    station.pad.objectsToCloseAfterBuy = {building.packagingClosed};
    station.pad.objectsToOpenAfterBuy = {building.packagingOpen};
    return station.pad;
}

BuyNewThing& AddDriveThruPad(RestaurantParts& parts, const PadData& data) {
    const Station station = AddPad(parts, data, "car", plan::kDriveThruPad, plan::kDriveThruCounter);
    BuildDriveThru(station, parts);
    return station.pad;
}

BuyNewThing& AddDecorPad(RestaurantParts& parts, const PadData& data) {
    // `spot` means something else here: it is the number of the decor item, not a place in the
    // plan.
    const Decor decor = Decor::Of(static_cast<PadData::DecorItem>(data.spot));
    const Station station = AddPad(parts, data, decor.icon, decor.padPosition, decor.position);
    decor.build(station);
    return station.pad;
}

BuyNewThing& AddLink(RestaurantParts& parts, const PadData& data, const RestaurantBuilding& building) {
    switch (data.sells) {
        case PadData::Sells::Counter:
            return AddCounterPad(parts, data);
        case PadData::Sells::Fryer:
            return AddFryerPad(parts, data);
        case PadData::Sells::Table:
            return AddTablePad(parts, data);
        case PadData::Sells::Garden:
            return AddGardenPad(parts, data, building);
        case PadData::Sells::DriveThru:
            return AddDriveThruPad(parts, data);
        case PadData::Sells::Decor:
            return AddDecorPad(parts, data);
        case PadData::Sells::Packaging:
            break;
    }
    // Stands after the switch so that every path returns a pad. The switch has no default, which
    // lets the compiler warn about a new kind that was forgotten.
    return AddPackagingPad(parts, data, building);
}

}  // namespace

void AddUnlockChain(RestaurantParts& parts, const RestaurantBuilding& building) {
    parts.scene.Add("BuyAreaManager").Add<BuyAreaManager>().areasTag = kPadTag;
    std::vector<Ref<BuyNewThing>>& pads = parts.pads;
    for (const PadData& data : parts.data.unlockChain) {
        BuyNewThing& pad = AddLink(parts, data, building);
        // `after` is an index into the chain, and it works on `pads` only because each entry adds
        // exactly one pad, in order. It must therefore name an earlier entry: with after = 0 the
        // third pad opens once the first is bought. Several entries may name the same one.
        if (data.after >= 0) pads[data.after]->buyAreaOpenToAfterBuy.emplace_back(pad);
        pads.emplace_back(pad);
    }
}

}  // namespace spud
