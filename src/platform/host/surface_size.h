#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"

namespace spud {

/// From "540x960"; nothing for any other text or an unusable size.
std::optional<glm::ivec2> ParseSurfaceSize(const std::string& text);
/// For an option parser: what is wrong with the text, or nothing.
std::string SurfaceSizeProblem(const std::string& text);

}  // namespace spud
