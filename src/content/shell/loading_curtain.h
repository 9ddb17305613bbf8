#pragma once

namespace spud {

class Scene;

/// Covers the scene as it starts, and draws back within half a second.
void AddLoadingCurtain(Scene& scene);

}  // namespace spud
