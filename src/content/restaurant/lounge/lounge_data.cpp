/*
 * Reads the lounge's prices and characters from its data file and checks them on the way. Load
 * takes the two single prices, then the desk's three, then the characters, whose number must be
 * that of PlayerLooks because the two lists are matched by position.
 */
#include "content/restaurant/lounge/lounge_data.h"

#include "content/art/people.h"
#include "platform/core/data_file.h"

namespace spud {
namespace {

constexpr int kDearest = 1000000;

LoungeData::RisingPrice ReadRisingPrice(const DataNode& node) {
    node.AllowOnly({"price", "step"});
    return {node["price"].Int(1, kDearest), node["step"].Int(0, kDearest)};
}

// 0 lies outside the range allowed for a price or a level, so it can stand for "not given", and
// counting the values above 0 tells which terms a row has. The first character must have none and
// gets level -1. The others need exactly one: price 500 together with level 3 counts 2 and fails.
CharacterOffer ReadCharacter(const DataNode& node, bool isFirst) {
    node.AllowOnly({"name", "price", "level", "speed", "capacity"});
    CharacterOffer offer{.name = node["name"].String(),
                         .price = node.IntOr("price", 0, 1, kDearest),
                         .level = node.IntOr("level", 0, 1, 999),
                         .speed = node.IntOr("speed", 0, 0, 9),
                         .capacity = node.IntOr("capacity", 0, 0, 9)};
    const int terms = (offer.price > 0 ? 1 : 0) + (offer.level > 0 ? 1 : 0);
    if (isFirst && terms != 0) node.Fail("must begin with one that has neither 'price' nor 'level'");
    if (!isFirst && terms != 1) node.Fail("needs either 'price' or 'level'");
    if (isFirst) offer.level = -1;
    return offer;
}

}  // namespace

LoungeData LoungeData::Load() {
    const DataNode file = DataNode::Load("restaurant/lounge.toml");
    file.AllowOnly({"speed_pad", "play_corner", "desk", "character"});
    const DataNode& desk = file["desk"];
    desk.AllowOnly({"speed", "income", "capacity"});

    LoungeData data;
    data.speedPad = file["speed_pad"].Int(2, kDearest);
    data.playCorner = file["play_corner"].Int(1, kDearest);
    // The upgrade panel picks the price of each card by its index here, so the order must stay
    // speed, income, capacity.
    data.desk = {ReadRisingPrice(desk["speed"]), ReadRisingPrice(desk["income"]),
                 ReadRisingPrice(desk["capacity"])};
    const DataNode& characters = file["character"];
    if (characters.Items().size() != PlayerLooks().size()) {
        characters.Fail("must list " + std::to_string(PlayerLooks().size()) + " characters");
    }
    for (const DataNode& node : characters.Items()) {
        data.characters.push_back(ReadCharacter(node, data.characters.empty()));
    }
    return data;
}

}  // namespace spud
