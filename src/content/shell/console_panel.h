#pragma once

namespace spud {

class Scene;

/// The developer console: a faint button in the bottom left corner, and the window that it opens.
void AddDeveloperConsole(Scene& scene);

}  // namespace spud
