#pragma once

#include <vector>

#include "platform/core/ambient.h"
#include "platform/physics/bounds_tree.h"
#include "platform/physics/collider.h"

namespace spud {

/// What physics last saw of one collider.
struct Proxy {
    Bounds bounds;
    Bounds loose;                ///< its box in the tree, with room to move before it is placed again
    uint32_t interruptions = 0;  ///< how often it has been switched off
    bool live = false;           ///< the collider is running
    bool changed = false;        ///< since the last step
    bool seeksPartners = false;  ///< it may be near something that it is not yet paired with
    bool isTrigger = false;
    Collider* collider = nullptr;  ///< null once destroyed
    const Object* owner = nullptr;
    const Object* mover = nullptr;  ///< the nearest object at or above it that has a Mover
    uint32_t serial = 0;            ///< grows in the order of creation
    Shape shape;
    /// As the last step left it. A collider moves from there to `shape` along a straight path, which trigger
    /// contacts are looked for on, so that nothing is leapt over in a long frame.
    Shape pathStart;
    bool hasPath = false;  ///< it was running at the end of the last step
};

/// Keeps a Proxy up to date for each collider that has been created. Proxies are named by their slot.
class ColliderSet : public Ambient<ColliderSet> {
public:
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void SetLive(const Collider& collider, bool live);
    /// Call when a Mover joins or leaves this object.
    void MoverChanged(Object& object);

    /// Catches up with whatever has been moved or resized.
    void Refresh();
    /// Clears the marks of this step. Only now may the slots of destroyed colliders be used again.
    void EndStep();

    const Proxy& operator[](uint32_t slot) const { return proxies[slot]; }
    /// The slots whose proxy is marked as changed.
    const std::vector<uint32_t>& Changed() const { return changed; }
    /// The live solid colliders of movers.
    const std::vector<uint32_t>& MovingSolids() const { return movingSolids; }
    /// Holds the loose boxes, of colliders that are switched off too.
    BoundsTree& Tree() { return tree; }

private:
    /// What a proxy was made from. Apart from the proxies, as this is all that a resting collider costs.
    struct Source {
        const Collider* collider = nullptr;  ///< null unless live
        uint64_t ancestry = 0;               ///< a digest of the parents; 0 when the mover must be looked up
        uint32_t poseVersion = 0;
        Vec3 center{0};
        Vec3 dimensions{0};
        bool isTrigger = false;
    };

    void Update(uint32_t slot);
    void UpdateRole(uint32_t slot);

    std::vector<Proxy> proxies;
    std::vector<Source> sources;
    std::vector<uint32_t> changed;
    std::vector<uint32_t> movingSolids;
    std::vector<uint32_t> vacated;
    std::vector<uint32_t> freeSlots;
    BoundsTree tree;
    uint32_t lastSerial = 0;
};

}  // namespace spud
