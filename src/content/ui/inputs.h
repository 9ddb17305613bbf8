#pragma once

// Controls that hold a value. Each is as high as a finger needs; the caller gives its place and width.

#include <vector>

#include "content/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/floating_stick.h"

namespace spud {

inline constexpr float kSwitchTravel = 60;  ///< from the middle of a switch to its knob at either end

/// Fills `root` with a switch for something else to move: the track "On" over the track "Off", and the knob
/// "Handle" in the middle.
void AddSwitchPicture(Object& root);
/// An on/off switch, 220 wide.
Toggle& AddSwitch(Object& parent, std::string name, Vec2 anchor, Vec2 position);
Slider& AddSlider(Object& parent, std::string name, Vec2 anchor, Vec2 position, float width);
DropDown& AddDropDown(Object& parent, std::string name, Vec2 anchor, Vec2 position, float width,
                      std::vector<std::string> options);
TextField& AddTextField(Object& parent, std::string name, Vec2 anchor, Vec2 position, float width,
                        std::string_view hint);
/// Takes presses anywhere in its parent.
FloatingStick& AddFloatingStick(Object& parent, std::string name);

}  // namespace spud
