#pragma once

namespace spud {

class Scene;

/// What the player sees while the services start: the mascot in a ring of dancing potatoes, under the logo.
/// It brings its own camera and sky.
void AddTitlePicture(Scene& scene);

}  // namespace spud
