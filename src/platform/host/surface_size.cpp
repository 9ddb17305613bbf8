/*
 * Reads a surface size such as "540x960" and words the complaint about a bad one, both by the same
 * check.
 */
#include "platform/host/surface_size.h"

#include <fmt/format.h>

#include "platform/core/format.h"

namespace spud {
namespace {

constexpr int kSmallest = 16;
constexpr int kLargest = 4096;

}  // namespace

std::optional<glm::ivec2> ParseSurfaceSize(const std::string& text) {
    const size_t cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    // A side that ParseInt refuses becomes 0, which is under kSmallest, so the range check below
    // rejects it as well.
    const glm::ivec2 size{ParseInt(text.substr(0, cross)).value_or(0),
                          ParseInt(text.substr(cross + 1)).value_or(0)};
    if (std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) return std::nullopt;
    return size;
}

std::string SurfaceSizeProblem(const std::string& text) {
    if (ParseSurfaceSize(text)) return {};
    return fmt::format("must be like 540x960, each side from {} to {}", kSmallest, kLargest);
}

}  // namespace spud
