#pragma once

#include "platform/physics/shape.h"
#include "platform/scene/object.h"

namespace spud {

/// Marks a component that makes the colliders at and below its object movers, enabled or not.
class Mover {
protected:
    virtual ~Mover() = default;
};

/// A solid or trigger volume, turned and scaled with its object. Sizes are in the object's own units, and any
/// field may be written at any time. Two colliders on different objects report to each other when at least
/// one is a trigger and at least one belongs to a Mover.
///
///     wall.Add<BoxCollider>(Vec3{4, 2, 1}, Vec3{0, 1, 0});
///     coin.Add<SphereCollider>(0.5f).AsTrigger();
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};

    /// Also while it is switched off.
    virtual Shape WorldShape() const = 0;

protected:
    explicit Collider(Vec3 center) : center(center) {}

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    friend class ColliderSet;

    /// The sizes as three numbers, to notice when one has been written.
    virtual Vec3 Dimensions() const = 0;

    uint32_t slot = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size;

    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = Vec3{0}) : Collider(center), size(size) {}
    BoxCollider& AsTrigger() {
        isTrigger = true;
        return *this;
    }
    Shape WorldShape() const override;

private:
    Vec3 Dimensions() const override { return size; }
};

/// Stays round under an uneven scale, of which it takes the largest.
class SphereCollider : public Collider {
public:
    float radius;

    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3{0}) : Collider(center), radius(radius) {}
    SphereCollider& AsTrigger() {
        isTrigger = true;
        return *this;
    }
    Shape WorldShape() const override;

private:
    Vec3 Dimensions() const override { return Vec3{radius}; }
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    float radius;
    float height;  ///< from tip to tip; under twice the radius it is a sphere

    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3{0})
        : Collider(center), radius(radius), height(height) {}
    CapsuleCollider& AsTrigger() {
        isTrigger = true;
        return *this;
    }
    Shape WorldShape() const override;

private:
    Vec3 Dimensions() const override { return {radius, height, 0}; }
};

}  // namespace spud
