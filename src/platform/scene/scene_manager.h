#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/core/event.h"
#include "platform/scene/world.h"

namespace spud {

struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;
};

struct SceneList {
    std::vector<SceneDefinition> buildOrder;  ///< loaded by index or by name
    std::vector<SceneDefinition> byNameOnly;
};

/// Replaces one scene with the next. A load happens at the end of the frame that asks for it; of several
/// requests in one frame the last holds. Asking for a scene that does not exist throws.
class SceneManager : public Ambient<SceneManager> {
public:
    /// Raised while the old scene is still whole.
    Event<> leaving;
    /// Raised once the new scene's components are created and enabled.
    Event<> loaded;

    void SetScenes(SceneList list) { scenes = std::move(list); }

    void Load(int buildIndex);
    void Load(std::string_view name);
    /// Like Load, but the current scene plays on for a few frames while LoadProgress rises.
    void LoadAsync(int buildIndex);
    bool IsLoading() const { return next != nullptr; }
    /// 0..1, and 1 when no load is under way.
    float LoadProgress() const;

    int BuildOrderCount() const { return static_cast<int>(scenes.buildOrder.size()); }
    /// -1 for a scene that has no number.
    int ActiveIndex() const { return activeIndex; }
    const std::string& ActiveName() const { return activeName; }

    /// Carries out a load that is due, and says whether it did.
    bool FinishFrame();

private:
    SceneList scenes;
    std::string activeName;
    int activeIndex = -1;
    const SceneDefinition* next = nullptr;
    int nextIndex = -1;
    int framesToWait = 0;
};

inline SceneManager& Scenes() { return SceneManager::Current(); }

}  // namespace spud
