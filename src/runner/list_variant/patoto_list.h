#pragma once

// A second, simpler potato line: a plain list of potatoes ("patoto"). No shipped level uses it.

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// Keeps the line, on the object named "PATOTO_LIST".
class PatotoListManager : public Component {
public:
    std::vector<Ref<Object>> patotos;  ///< the potatoes' roots, from the seed to the front

    static Ref<PatotoListManager> Find();
    /// Adds the player's child "_Patoto_Main".
    void AddSeed();

private:
    void Started() override { AddSeed(); }
};

/// On a potato's root: while enabled, it trails the player's sideways moves.
class CopyPatotoManager : public Component {
public:
    float movementTime = 0;  ///< seconds of smoothing

    /// Joins a potato to the front of the line ("parent constraint").
    void ParentCons(Object& patoto);

private:
    void Created() override;
    void Started() override;
    void Update() override;
    /// The swell that runs down the line when it grows.
    Sequence TolvaranFailing();

    Ref<Object> player;
    Ref<PatotoListManager> patotoListManager;
    Vec3 velocity{0};
    Vec3 FirstPos{0};
};

}  // namespace spud
