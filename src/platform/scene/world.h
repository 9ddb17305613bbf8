#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/scene/object.h"

namespace spud {

/// A recipe for an object tree: it names, fills and wires the root that it is given.
using Template = std::function<void(Object& root)>;

/// What a scene's builder adds its objects to. No hook runs until the builder has returned.
class Scene {
public:
    Object& Add(std::string name, Vec3 position = Vec3{0});

private:
    friend class World;
    std::vector<Object*> roots;
};

/// Owns every object and drives the components' hooks.
class World : public Ambient<World> {
public:
    World() = default;
    ~World();

    const std::vector<Object*>& Roots() const { return roots; }
    int ObjectCount() const { return objectCount; }

    /// Adds objects beside those that exist, then creates and enables their components in building order.
    void Build(const std::function<void(Scene&)>& build);
    Object& Instantiate(const Template& recipe, Object* parent, const Vec3* position, const Quat* rotation);
    void KeepAcrossScenes(Object& object);
    void DestroyLater(Object& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }

    void RunPhysicsStep();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();
    /// Destroys at once all that is not kept across scenes.
    void DestroyScene();
    void DestroyEverything();
    void AnnounceQuit();

private:
    friend class Component;
    friend class Object;
    friend class Scene;

    Object& NewObject(std::string name, Object* parent, bool dormant);
    void RefreshActivity(Object& object);
    void SpreadActivity(Object& object);
    void NotifyChanged(size_t first);
    template <void (Component::*hook)()>
    void RunHook(std::vector<Ref<Component>>& list, Component::Hook bit);
    void DestroyTrees(const std::vector<Ref<Object>>& trees);
    static void Retire(Component& component);
    void Free(Object& object);

    std::vector<Object*> roots;
    Scene* sceneBeingBuilt = nullptr;
    /// Components whose object has just changed activity. Hooks change activity too, so this is a stack.
    std::vector<Component*> changed;
    std::vector<Ref<Component>> waitingToStart;
    std::vector<Ref<Component>> physicsStepList;
    std::vector<Ref<Component>> updateList;
    std::vector<Ref<Component>> lateUpdateList;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    uint64_t lastObjectId = 0;
    uint64_t lastComponentOrder = 0;
    int objectCount = 0;
};

/// Places a template. It is fully built, and its components are created and enabled, before this returns.
/// Under a parent, the pose that the template gave its root is local.
Object& Instantiate(const Template& recipe, Ref<Object> parent = {});
/// The same at a world pose.
Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<Object> parent = {});

/// At the end of the frame, children included. An absent object is ignored.
void Destroy(Ref<Object> object);
void DestroyAfter(Ref<Object> object, float seconds);
void DestroyComponent(Ref<Component> component);
/// Lets the object and its children outlive scene loads.
inline void KeepAcrossScenes(Object& object) { World::Current().KeepAcrossScenes(object); }

// These searches see active objects only, depth first in the order of the hierarchy.

Ref<Object> FindByName(std::string_view name);
Ref<Object> FindByTag(std::string_view tag);
std::vector<Ref<Object>> FindAllByTag(std::string_view tag);

template <class T>
Ref<T> FindByType() {
    for (const Object* root : World::Current().Roots()) {
        if (!root->IsActive()) continue;
        if (const Ref<T> found = root->GetInChildren<T>()) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindAllByType() {
    std::vector<Ref<T>> found;
    for (const Object* root : World::Current().Roots()) {
        if (!root->IsActive()) continue;
        for (const Ref<T>& match : root->GetAllInChildren<T>()) found.push_back(match);
    }
    return found;
}

}  // namespace spud
