#pragma once

namespace spud {

class Scene;

void BuildServicesScene(Scene& scene);

}  // namespace spud
