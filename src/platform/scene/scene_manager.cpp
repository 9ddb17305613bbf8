#include "platform/scene/scene_manager.h"

#include <fmt/format.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace spud {
namespace {

/// Building a scene takes a moment and cannot be split, so progress counts the frames before it.
constexpr int kAsyncLoadFrames = 8;

}  // namespace

void SceneManager::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= BuildOrderCount()) {
        throw std::out_of_range(fmt::format("No scene has the build index {}", buildIndex));
    }
    next = &scenes.buildOrder[static_cast<size_t>(buildIndex)];
    nextIndex = buildIndex;
    framesToWait = 0;
}

void SceneManager::Load(std::string_view name) {
    for (int index = 0; index < BuildOrderCount(); ++index) {
        if (scenes.buildOrder[static_cast<size_t>(index)].name == name) return Load(index);
    }
    for (const SceneDefinition& scene : scenes.byNameOnly) {
        if (scene.name != name) continue;
        next = &scene;
        nextIndex = -1;
        framesToWait = 0;
        return;
    }
    throw std::out_of_range(fmt::format("No scene is named \"{}\"", name));
}

void SceneManager::LoadAsync(int buildIndex) {
    Load(buildIndex);
    framesToWait = kAsyncLoadFrames;
}

float SceneManager::LoadProgress() const { return 1 - static_cast<float>(framesToWait) / kAsyncLoadFrames; }

bool SceneManager::FinishFrame() {
    if (!next) return false;
    if (framesToWait > 0) {
        --framesToWait;
        return false;
    }
    const SceneDefinition& scene = *std::exchange(next, nullptr);
    const int index = nextIndex;
    leaving.Raise();
    World::Current().DestroyScene();
#if defined(__GLIBC__)
    // What the old scene freed goes back to the system, rather than staying with the allocator for good.
    malloc_trim(0);
#endif
    activeName = scene.name;
    activeIndex = index;
    World::Current().Build(scene.build);
    loaded.Raise();
    return true;
}

}  // namespace spud
