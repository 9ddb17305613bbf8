#pragma once

#include "content/art/palette.h"
#include "idle/production/chicken_bucket_machine.h"
#include "idle/production/packaging_machine.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

// The places where work is done. Each builder furnishes and wires the station of one pad.

namespace spud {

class BuyNewThing;
struct RestaurantParts;

/// What a pad sells, while it is being built.
struct Station {
    Object& root;  ///< it is never scaled, so points and colliders belong here
    BuyNewThing& pad;
    Ref<Object> normal{};   ///< with variants: holds the plain models
    Ref<Object> premium{};  ///< and this the fine ones

    /// Where the Buyables go: on each variant, or without any on the root.
    std::vector<Ref<Object>> Carriers() const;
    /// Lets a child pop in, after those named before it.
    Object& PopsIn(Object& child) const;
    /// Adds a model that pops in, or with variants belongs to the normal one.
    Object& AddPiece(std::string name, MeshRef mesh, Vec3 position = Vec3{0},
                     const Material& material = {}) const;
    /// For a station that stands on its pad: where in the world the buyer is moved to.
    void SendBuyerTo(Vec3 position) const;
};

/// Keeps everybody out of a box of this width and depth.
void AddFootprint(Object& station, Vec2 size, Vec3 center = Vec3{0});

/// From a fryer to its output zone.
inline const Vec3 kFryerZoneOffset{0, 0, -3};
ChickenBucketMachine& BuildFryer(const Station& station, const RestaurantParts& parts);

/// The walk-in counter with its queue, its cash desk and its pile.
void BuildCounter(const Station& station, const RestaurantParts& parts);

/// The counter at the lane, with the cars' queue, its cash desk, its pile and its sign.
void BuildDriveThru(const Station& station, const RestaurantParts& parts);

ChickenBucketPackagingMachine& BuildPackagingTable(const Station& station, const RestaurantParts& parts);

struct TableLook {
    Material table;
    Material chairs;
    Color rug;
};
inline const TableLook kIndoorTableLook{{.color = palette::kRed, .accent = kWhite, .gloss = 0.4f},
                                        {.color = palette::kRed, .accent = palette::kSteel, .gloss = 0.5f},
                                        palette::kTeal};
inline const TableLook kGardenTableLook{{.color = palette::kTeal, .accent = kWhite},
                                        {.color = palette::kYellow, .accent = kWhite},
                                        palette::kCoral};
/// A table for two.
void BuildTable(const Station& station, const TableLook& look);

/// The bin is there from the start.
void AddBin(RestaurantParts& parts);

}  // namespace spud
