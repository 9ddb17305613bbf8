#pragma once

namespace spud {

class Scene;

void BuildBootScene(Scene& scene);

}  // namespace spud
