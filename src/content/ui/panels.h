#pragma once

#include "content/ui/buttons.h"

namespace spud {

enum class Closable { No, Yes };

struct PanelParts {
    Object& root;    ///< switch this on and off; it starts switched on
    Object& window;  ///< the content goes under this, clear of the top kPanelHeader pixels
    Text& title;
    Ref<Button> close;  ///< bound to nothing yet
};

inline constexpr float kPanelHeader = 100;

/// Darkens the whole of its parent and takes the touches.
Object& AddDimmer(Object& parent, std::string name);
/// A title on a ribbon; the text's parent is the ribbon.
Text& AddRibbon(Object& parent, std::string_view title, const Placement& placement,
                Color color = palette::kRed);
/// A cream window, at most 960 wide, that pops up over the dimmed scene. `parent` should cover the screen.
PanelParts AddPanel(Object& parent, std::string name, std::string_view title, Vec2 size,
                    Closable closable = Closable::Yes);

}  // namespace spud
