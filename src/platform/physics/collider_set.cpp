/*
 * Keeps a proxy for each collider by polling: Refresh compares every live collider with what was
 * last seen of it and updates only those that differ. An update recomputes the shape, looks up the
 * mover if the ancestry or trigger flag has changed, and touches the tree only when the collider
 * leaves its loose box. Changed slots stay listed until EndStep, which also frees the slots of
 * destroyed colliders.
 */
#include "platform/physics/collider_set.h"

namespace spud {
namespace {

constexpr float kWidestSwing = 4;    // metres
constexpr float kRoomToMove = 0.4f;  // metres; more means rarer searches of the tree, but more pairs to watch

// Multiplying at each level makes the order of the parents count, so a new parent anywhere above
// shows up as a different digest.
uint64_t AncestryOf(const Object& object) {
    uint64_t digest = object.Id();
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        digest = digest * 1'000'003 + above->Id();
    }
    return digest;
}

bool Contains(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// The box to put in the tree for `bounds`, which has left `old`.
Bounds Loosened(const Bounds& old, const Bounds& bounds) {
    // Most colliders never move, so a box gets its room only once it has.
    if (old.IsEmpty()) return bounds;
    // What swings or circles comes back, and soon has a box that it never leaves.
    const Bounds roomy = Widened(bounds, kRoomToMove);
    // For a 1 m box that moves 2 m along x, the union with the old box is 3.4 m long, 2.4 m more
    // than the box, and is kept. After a move of 4 m the excess would be 4.4 m, so the old place
    // is dropped.
    const Bounds both{glm::min(old.min, roomy.min), glm::max(old.max, roomy.max)};
    return glm::all(glm::lessThan(both.Size() - bounds.Size(), Vec3{kWidestSwing})) ? both : roomy;
}

}  // namespace

void ColliderSet::Add(Collider& collider) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(proxies.size()));
        proxies.emplace_back();
        sources.emplace_back();
    }
    collider.slot = freeSlots.back();
    freeSlots.pop_back();
    // Replaces everything left by the slot's last user, its loose box included, so the new
    // collider is placed in the tree afresh.
    proxies[collider.slot] = {.collider = &collider, .owner = &collider.Owner(), .serial = ++lastSerial};
}

void ColliderSet::Remove(const Collider& collider) {
    proxies[collider.slot].collider = nullptr;
    tree.Remove(collider.slot);
    // Not yet free: the slot may still be listed as changed in this step, and a new collider there
    // would be mistaken for the old one.
    vacated.push_back(collider.slot);
}

void ColliderSet::SetLive(const Collider& collider, bool live) {
    Proxy& proxy = proxies[collider.slot];
    proxy.live = live;
    // Switched on, it appears where it is: it has come along no path.
    proxy.hasPath = false;
    // This also zeroes the ancestry, which makes the next Refresh update the proxy even if nothing
    // has moved.
    sources[collider.slot] = {.collider = live ? &collider : nullptr};
    if (live) return;
    ++proxy.interruptions;
    std::erase(movingSolids, collider.slot);
}

void ColliderSet::MoverChanged(Object& object) {
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        // Those switched off need no mark, as SetLive resets their source when they come back.
        if (collider->IsRunning()) sources[collider->slot].ancestry = 0;
    }
}

void ColliderSet::Refresh() {
    for (uint32_t slot = 0; slot < sources.size(); ++slot) {
        const Source& seen = sources[slot];
        const Collider* collider = seen.collider;
        if (!collider) continue;
        const bool rests = seen.poseVersion == collider->Owner().PoseVersion() && seen.ancestry != 0 &&
                           seen.isTrigger == collider->isTrigger && seen.center == collider->center &&
                           seen.dimensions == collider->Dimensions();
        if (!rests) Update(slot);
    }
}

void ColliderSet::Update(uint32_t slot) {
    Proxy& proxy = proxies[slot];
    const Collider& collider = *proxy.collider;
    const Object& object = collider.Owner();
    const uint64_t ancestry = AncestryOf(object);
    if (ancestry != sources[slot].ancestry || collider.isTrigger != proxy.isTrigger) UpdateRole(slot);
    sources[slot] = {&collider,         ancestry, object.PoseVersion(), collider.center, collider.Dimensions(),
                     collider.isTrigger};

    proxy.shape = collider.WorldShape();
    proxy.bounds = proxy.shape.GetBounds();
    // The flag keeps a slot from being listed twice when several refreshes in one step find it
    // changed.
    if (!std::exchange(proxy.changed, true)) changed.push_back(slot);
    if (Contains(proxy.loose, proxy.bounds)) return;
    proxy.loose = Loosened(proxy.loose, proxy.bounds);
    proxy.seeksPartners = true;
    tree.Place(slot, proxy.loose);
}

void ColliderSet::UpdateRole(uint32_t slot) {
    Proxy& proxy = proxies[slot];
    const Ref<Mover> mover = proxy.owner->GetInParent<Mover>();
    // Mover is not a Component itself, so this casts across to the object's other base. A Mover
    // that is no Component would make it throw.
    proxy.mover = mover ? &dynamic_cast<const Component&>(*mover).Owner() : nullptr;
    proxy.isTrigger = proxy.collider->isTrigger;
    proxy.seeksPartners = true;
    // Erased first in any case, so that a slot is listed once at most and a collider turned
    // trigger drops out.
    std::erase(movingSolids, slot);
    if (proxy.mover && !proxy.isTrigger) movingSolids.push_back(slot);
}

void ColliderSet::EndStep() {
    for (const uint32_t slot : changed) {
        Proxy& proxy = proxies[slot];
        proxy.changed = proxy.seeksPartners = false;
        // Unlisted proxies need none of this, since their shape is still the one that their path
        // starts from.
        proxy.pathStart = proxy.shape;
        proxy.hasPath = proxy.live;
    }
    changed.clear();
    freeSlots.insert(freeSlots.end(), vacated.begin(), vacated.end());
    vacated.clear();
}

}  // namespace spud
