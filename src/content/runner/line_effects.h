#pragma once

namespace spud {

class MainPlatformManager;
class Object;

/// Adds the sparkle where a potato joins the line and the chips where one is knocked out of it.
void AddLineEffects(Object& parent, MainPlatformManager& line);

}  // namespace spud
