#pragma once

// Widgets that show an amount. Each takes a placement of fixed size, from which it scales its parts.

#include "content/ui/pictures.h"

namespace spud {

struct CounterParts {
    Object& root;
    Image& icon;
    Text& text;
};

struct MeterParts {
    Object& root;
    Image& fill;  ///< starts empty
};

/// A dark pill with an icon over its left end and a number.
CounterParts AddCounter(Object& parent, std::string name, std::string_view icon, const Placement& placement);
MeterParts AddBar(Object& parent, std::string name, const Placement& placement, Color color = palette::kGreen);
/// Fills clockwise, round an icon if one is named.
MeterParts AddRing(Object& parent, std::string name, const Placement& placement, Color color = palette::kGreen,
                   std::string_view icon = {});

}  // namespace spud
