#pragma once

// Track objects are plain triggers told apart by tag, and PotatoX holds the reactions. Only these few need
// any state.

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

class MeshRenderer;
class ParticleSystem;

/// A jump ramp. It has a child "Target", where the jump lands, and a child "obj" with two looks.
class ZipZip : public Component {
public:
    bool isActive = false;             ///< the front potato has opened it for the line
    bool isActiveDoubleCheck = false;  ///< another potato came first, so it stays off

    bool IsOpen() const { return isActive && !isActiveDoubleCheck; }
    /// Shows its second look for a moment.
    void Flash();
};

/// A raised floor ("kat"). What stands on it casts no shadow until the line jumps up to it.
class PlatformKat : public Component {
public:
    bool endPointRestricted = false;  ///< leave out what stands beyond EndRef
    std::vector<Ref<Object>> oList;

    void GetList();
    void EnableShadowOnGround(bool enb);

private:
    void Started() override;

    Vec3 StartRef{0};
    Vec3 EndRef{0};
};

/// A cup at the finish.
class Cups : public Component {
public:
    Ref<ParticleSystem> coinFx;
    Ref<MeshRenderer> fakePatoto;  ///< the potato shown in the cup
};

/// Centres the player when the first potato of the line passes.
class FinishZero : public Component {
public:
    void TriggerEntered(Collider& other) override;
};

/// Points the finish camera at the front potato, or at the fifth of a longer line, as potatoes pass.
class NewControlWin : public Component {
public:
    void TriggerEntered(Collider& other) override;
};

}  // namespace spud
