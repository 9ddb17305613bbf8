#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

class MainPlatformManager;
class PotatoX;

/// A potato's link in the line; disabled while the potato is loose.
class PlatformManager : public Component {
public:
    /// How every potato is turned. It makes the link's offset point straight down the track.
    static inline const Vec3 kPotatoAngles{0, -90, 90};
    static constexpr float kSpacing = 1.5f;  ///< metres from one potato of the line to the next

    float movementTime = 0;  ///< seconds by which it lags behind the player sideways

    float SideSpeed() const { return velocity.x; }

    /// Joins a loose potato directly ahead of this one.
    void ParentCons(Object& platform);
    Sequence TolvaranScale();
    /// Keeps its place just ahead of `behind`.
    void Follow(Object& behind);
    void DeactivateParentConstraint();

    /// An obstacle hit it: it and all ahead of it fly off. A lone front potato is smashed instead, and the
    /// main potato stays.
    void ThrowPlatforms();
    /// Flies ahead and lands as a loose potato. The caller takes it off the list.
    void ThrowThis();
    /// A bin took it, and all ahead of it.
    void DestroyPlatforms();
    /// It leaves for a cup or the trash machine, and the line closes up.
    void DeactivateParentConstraintAndRemoveFromList();
    /// It is destroyed, and all ahead of it fly off.
    void ThrowPlatformsForMoneyDoor();
    /// It is destroyed, and the line is left as it is.
    void DeleteThis();
    /// It is destroyed, and the line closes up.
    void DeletePlatform();

    void TriggerEntered(Collider& other) override;

private:
    void Created() override;
    void Update() override;

    /// -1 when it is not in the line.
    int Place() const;
    /// Takes the potatoes from this place to the front off the list.
    void CutFrom(int place);
    void ThrowFrom(int place);
    void LeaveAndCloseUp();
    void Land(float z);

    Ref<Object> player;
    Ref<MainPlatformManager> mainPlatformManager;
    Ref<PotatoX> potatoX;
    Ref<Collider> col;
    Vec3 velocity{0};
};

}  // namespace spud
