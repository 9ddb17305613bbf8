/*
 * Reads the gift wheel's cooldown and its prizes, and rejects a list that the wheel could not use.
 */
#include "content/restaurant/prizes/gift_wheel_data.h"

#include <algorithm>

#include "platform/core/data_file.h"

namespace spud {

GiftWheelData GiftWheelData::Read(const DataNode& file) {
    file.AllowOnly({"cooldown_minutes", "prizes"});
    GiftWheelData data;
    data.cooldownMinutes = file["cooldown_minutes"].Float(0.1f, 59);
    const DataNode& list = file["prizes"];
    for (const DataNode& node : list.Items()) {
        node.AllowOnly({"pays", "amount"});
        // Choice's position in this list is cast to PrizeTypes, so the order here must match the
        // enum's.
        data.prizes.push_back(
            {static_cast<PrizeTypes>(node["pays"].Choice({"money", "gems"})), node["amount"].Int(1, 999000)});
    }
    if (data.prizes.size() != kSectors) list.Fail("must list six prizes");
    // The count includes the last prize itself, so 1 means that it has no twin.
    if (std::count(data.prizes.begin(), data.prizes.end(), data.prizes.back()) < 2) {
        list.Fail("must end with a repeat of another prize, because the wheel never stops on the last");
    }
    return data;
}

}  // namespace spud
