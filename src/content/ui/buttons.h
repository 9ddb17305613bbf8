#pragma once

#include "content/ui/pictures.h"
#include "platform/ui/button.h"

namespace spud {

inline constexpr float kMinTouchSize = 132;  ///< reference pixels each way, for whatever can be pressed

struct ButtonParts {
    Object& root;
    Button& button;
    Object& face;  ///< sinks when pressed; anything more that the button shows goes under it
    Ref<Image> icon;
    Ref<Text> caption;
};

// Each takes a placement of fixed size, which is raised to kMinTouchSize where it is smaller.

/// A chunky button with an icon, a caption or both side by side; leave out either with "".
ButtonParts AddButton(Object& parent, std::string name, const Placement& placement, Color color,
                      std::string_view icon, std::string_view caption = {});
/// An offer that costs a video.
ButtonParts AddVideoButton(Object& parent, std::string name, const Placement& placement,
                           std::string_view caption);
/// A rounded square with a large icon, and the caption across its lower edge.
ButtonParts AddIconButton(Object& parent, std::string name, const Placement& placement, Color color,
                          std::string_view icon, std::string_view caption = {});
ButtonParts AddRoundButton(Object& parent, std::string name, const Placement& placement, Color color,
                           std::string_view icon, std::string_view caption = {});
/// The round red cross.
ButtonParts AddCloseButton(Object& parent, Vec2 anchor, Vec2 position);

}  // namespace spud
