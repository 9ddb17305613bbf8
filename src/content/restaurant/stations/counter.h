#pragma once

// What the walk-in counter and the drive-thru's have alike. Positions are the station's own.

#include <string_view>

#include "content/restaurant/stations/stations.h"

namespace spud {

class Line;
class ReceptionItemHolder;

inline constexpr float kCounterHeight = 1.1f;

struct DropOffPlan {
    const char* name;
    std::string_view itemTag;
    std::string_view icon;
    Vec3 zone;
    Vec3 tray;
};

MeshRef RegisterModel();
ReceptionItemHolder& AddDropOff(const Station& station, Line& line, const DropOffPlan& plan);
void AddCashDesk(const Station& station, Line& line, Vec3 spot, float ringTime);

}  // namespace spud
