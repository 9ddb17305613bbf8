#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace spud {

/// On the player: the line of potatoes. ("Platform" is this code's old word for a potato.)
class MainPlatformManager : public Component {
public:
    static constexpr float kLagPerPlace = 0.05f;  ///< seconds

    /// The player, then the main potato, and so on to the front potato, which is furthest ahead.
    std::vector<Ref<Object>> platformList;

    /// Joins a loose potato directly ahead of the player.
    void ParentCons(Object& platform) { Join(*this, platform); }
    /// Marks the potato at index 1 as the main one. With none left before the finish, the run is lost.
    void SetFirstPotatoAsMainPotato();
    /// A swell that runs from the front back to the player.
    Sequence TolvaranScale();

    /// What happens when `toucher`, on the player or on a potato of the line, meets a collider.
    void Touch(Component& toucher, Object& touched);
    /// Joins a loose potato directly ahead of the toucher's object, if that is in the line.
    void Join(Component& toucher, Object& potato);
    /// The further ahead a potato is, the later it follows the player sideways.
    void RefreshLags();
    bool IsFront(Object& potato) const { return platformList.back().Get() == &potato; }

    void TriggerEntered(Collider& other) override;

private:
    void Created() override { platformList.emplace_back(Owner()); }
};

}  // namespace spud
