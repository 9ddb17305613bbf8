#pragma once

namespace spud {

class Object;
class Scene;
class SoundManager;
class SoundManagerGeneral;

/// The persistent sound service, with its library and its sources, as a child of `parent`.
SoundManagerGeneral& AddSoundService(Object& parent);
/// A runner level's sound player, with one child for each type of sound.
SoundManager& AddRunnerSounds(Scene& scene);

}  // namespace spud
