#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace spud {

/// Whether a search of children also enters objects that are switched off.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a pose, children and components. Lookups answer with a Ref, so using the
/// result of one that found nothing throws.
class Object final : public Trackable {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    /// Unique within one run, and growing in the order of making.
    uint64_t Id() const { return id; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    /// The names from the root down, joined by '/'.
    std::string Path() const;

    // Activity

    /// Takes effect at once, for the children too.
    void SetActive(bool value);
    /// Active in the hierarchy: switched on, with all its parents.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }

    // Hierarchy

    Object& AddChild(std::string childName, Vec3 position = Vec3{0});
    Ref<Object> Parent() const { return parent; }
    /// Keeps the world pose. An absent parent makes this a root of the scene.
    void SetParent(Ref<Object> newParent);
    /// Do not hold on to this list across anything that may add, move or reorder children.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Absent when there is no such child.
    Ref<Object> Child(int index) const;
    /// The child by name, or the descendant by a path such as "Music/Button", active or not.
    Ref<Object> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for `ancestor` itself too.
    bool IsUnder(const Object& ancestor) const;

    /// Calls `visit(Object&)` on this object and all below it, parents first.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
    }

    // Components. A lookup matches base classes and interfaces, in the order added.

    /// While a scene or template is being built, no hook runs until it is finished. On an object that is
    /// already active, the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// The first on this object, active or not, or else below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; i < children.size() && !found; ++i) {
            if (children[i]->IsSearched(inactive)) found = children[i]->GetInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectInTree(found, inactive);
        return found;
    }

    /// The first on this object or else on the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParent<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Pose

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return EulerAnglesOf(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return parent ? Vec3(WorldPose().matrix[3]) : localPosition; }
    Quat Rotation() const { return WorldPose().rotation; }
    /// Exact unless a turned child stands under an unevenly scaled parent.
    Vec3 WorldScale() const { return WorldPose().scale; }
    Vec3 EulerAngles() const { return EulerAnglesOf(Rotation()); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    const Mat4& WorldMatrix() const { return WorldPose().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4{localPoint, 1}); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world pose may have, so that a system can skip what has not moved.
    uint32_t PoseVersion() const { return WorldPose().version; }

private:
    friend class World;

    struct CachedPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        uint32_t version = 0;
    };

    Object() = default;

    bool IsSearched(Inactive inactive) const { return activeSelf || inactive == Inactive::Include; }
    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    template <class T>
    void CollectInTree(std::vector<Ref<T>>& found, Inactive inactive) const {
        Collect(found);
        for (const Object* child : children) {
            if (child->IsSearched(inactive)) child->CollectInTree(found, inactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    std::vector<Object*>& Siblings() const;
    const CachedPose& WorldPose() const {
        if (poseIsStale) RecomputePose();
        return pose;
    }
    void RecomputePose() const;
    void MarkPoseStale();

    Object* parent = nullptr;
    std::vector<Object*> children;  ///< owned by the World
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable bool poseIsStale = true;  ///< a stale object has only stale descendants
    bool activeSelf = true;
    bool active = false;
    bool dormant = false;     ///< being built or being destroyed: inactive whatever activeSelf says
    bool persistent = false;  ///< a root that outlives scenes
    mutable CachedPose pose;
    uint64_t id = 0;
};

}  // namespace spud
