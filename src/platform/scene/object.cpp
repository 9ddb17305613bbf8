/*
 * Keeps the tree of objects, their components and their poses in step while any of them changes. A
 * setter writes local values and marks the subtree stale; the next read of a world pose computes
 * it, bringing the parent's up to date first. Activity is left to the World, which also makes the
 * objects, while components belong to the object that they are attached to.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace spud {
namespace {

/// Under a parent scaled to nothing, every local value looks the same; `fallback` is then as good as any.
Vec3 DivideOr(Vec3 value, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // Per axis: 6 under a scale of 2 gives 3, and under a scale of 0 gives the fallback.
        value[axis] = std::abs(scale[axis]) > 1e-9f ? value[axis] / scale[axis] : fallback[axis];
    }
    return value;
}

}  // namespace

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::SetActive(bool value) {
    activeSelf = value;
    World::Current().RefreshActivity(*this);
}

Object& Object::AddChild(std::string childName, Vec3 position) {
    Object& child = World::Current().NewObject(std::move(childName), this, false);
    child.localPosition = position;
    return child;
}

void Object::SetParent(Ref<Object> newParent) {
    Object* const target = newParent.Get();
    if (target == parent) return;
    // A loop of parents would keep Path and IsUnder from ever returning. IsUnder counts the object
    // itself, so it cannot become its own parent either.
    if (target && target->IsUnder(*this)) throw std::logic_error(Path() + " cannot be its own descendant");

    // Read before the link changes, since world values are derived through the current parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Siblings depends on `parent`: the old list has to be left before the assignment, and the new
    // one joined after it.
    std::erase(Siblings(), this);
    parent = target;
    persistent = false;
    Siblings().push_back(this);
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? DivideOr(scale, parent->WorldScale(), localScale) : scale);
    ForEachInTree([](const Object& moved) {
        for (const auto& component : moved.components) component->Reparented();
    });
    World::Current().RefreshActivity(*this);
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[static_cast<size_t>(index)] : nullptr;
}

Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name. If the first "A" has no "B", the search for "A/B" goes on
        // with the next "A".
        if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : World::Current().roots; }

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without this object: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void Object::Attach(std::unique_ptr<Component> component) {
    // Refers to the component and not to its slot in the list, so it stays valid if a hook adds
    // another component.
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    added.buildOrder = ++World::Current().lastComponentOrder;
    added.Attached();
    added.CreateIfDue();
    added.RefreshRunning();
}

void Object::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkPoseStale();
}

void Object::SetLocalRotation(Quat rotation) {
    localRotation = glm::normalize(rotation);
    MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkPoseStale();
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse; SetLocalRotation keeps it one by
    // normalizing.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Undoes the poses from the root downwards, using local values alone, so it works while cached
    // poses are stale.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return DivideOr(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vec3{0});
}

void Object::MarkPoseStale() {
    // Everything below is stale already, so repeated moves between two reads walk the subtree
    // once.
    if (poseIsStale) return;
    poseIsStale = true;
    for (Object* child : children) child->MarkPoseStale();
}

void Object::RecomputePose() const {
    pose.matrix = Compose(localPosition, localRotation, localScale);
    pose.rotation = localRotation;
    pose.scale = localScale;
    if (parent) {
        const CachedPose& above = parent->WorldPose();
        pose.matrix = above.matrix * pose.matrix;
        pose.rotation = above.rotation * localRotation;
        pose.scale *= above.scale;
    }
    // Counts recomputations, not setter calls: three moves between two reads raise it by one.
    ++pose.version;
    poseIsStale = false;
}

}  // namespace spud
