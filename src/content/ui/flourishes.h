#pragma once

// Small motions that keep a picture alive. They run on unscaled time, so they go on while the game stands
// still, and each owns one part of its object's pose: give a widget that a rule tweens a child for them.

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// A motion that is a function of the time since it was enabled.
class Flourish : public Component {
public:
    float headStart = 0;  ///< seconds; staggers neighbours, and delays when negative

protected:
    /// For remembering the pose at rest.
    virtual void Rest() {}
    virtual void Pose(float seconds) = 0;
    /// Holds the object this far from its place, which the layout stays free to change.
    void Displace(Vec3 offset);

private:
    void Created() final { Rest(); }
    void Enabled() final;
    void Update() final;

    float age = 0;
    Vec3 displacement{0};
};

/// Swells and shrinks.
class Pulse : public Flourish {
public:
    explicit Pulse(float amount = 0.06f, float period = 1) : amount(amount), period(period) {}

private:
    void Rest() override;
    void Pose(float seconds) override;

    float amount;  ///< share of the scale at rest
    float period;  ///< seconds
    Vec3 restScale{1};
};

/// Grows from nothing, with a small overshoot, each time it is shown.
class PopIn : public Flourish {
public:
    explicit PopIn(float delay = 0) { headStart = -delay; }

private:
    void Pose(float seconds) override;
};

/// Floats to and fro, by `reach` to each side of where it was placed.
class Bob : public Flourish {
public:
    explicit Bob(Vec3 reach = {0, 12, 0}, float period = 1.6f) : reach(reach), period(period) {}

private:
    void Pose(float seconds) override;

    Vec3 reach;
    float period;  ///< seconds
};

/// Bounces on the spot, squashing as it lands.
class Hop : public Flourish {
public:
    Hop(float height, float period) : height(height), period(period) {}

private:
    void Rest() override;
    void Pose(float seconds) override;

    float height;
    float period;  ///< seconds
    Vec3 restScale{1};
};

/// Travels along `path` from where it was placed, and starts over.
class Drift : public Flourish {
public:
    Drift(Vec3 path, float period) : path(path), period(period) {}

private:
    void Pose(float seconds) override;

    Vec3 path;
    float period;  ///< seconds
};

/// Rocks about z.
class Sway : public Flourish {
public:
    explicit Sway(float degrees = 4, float period = 2) : degrees(degrees), period(period) {}

private:
    void Pose(float seconds) override;

    float degrees;
    float period;  ///< seconds
};

/// Keeps a widget turning clockwise.
void Whirl(Object& widget, float degreesPerSecond);

}  // namespace spud
