#pragma once

#include <string_view>

#include "content/restaurant/service_data.h"
#include "content/restaurant/stations/stations.h"

namespace spud {

/// Something that is bought for its looks and its stars.
struct Decor {
    std::string_view icon;
    Vec3 padPosition;
    Vec3 position;
    void (*build)(const Station& station);

    static Decor Of(PadData::DecorItem item);
};

}  // namespace spud
