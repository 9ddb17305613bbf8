/*
 * Builds trees of objects, switches them on and off, drives their components' hooks and destroys
 * them. A change of activity takes two steps: SpreadActivity sets the flags down a tree and
 * records the affected components in `changed`, then NotifyChanged calls them in building order.
 * New roots begin dormant, so a half-built tree stays silent until Build or Instantiate wakes it.
 * Destruction is queued by DestroyLater and carried out by DestroyDoomed, which goes through the
 * same two steps before it frees anything.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/scene/scheduler.h"

namespace spud {
namespace {

/// The first active object among `objects` and their descendants for which `accept` answers true.
template <class Accept>
Object* SearchActive(const std::vector<Object*>& objects, const Accept& accept) {
    for (Object* object : objects) {
        // Activity depends on the parent's, so nothing below an inactive object can match and the
        // whole subtree is skipped.
        if (!object->IsActive()) continue;
        if (accept(*object)) return object;
        if (Object* found = SearchActive(object->Children(), accept)) return found;
    }
    return nullptr;
}

// Collects references before any hook is called, so that hooks which add components or objects do
// not disturb the list being walked.
std::vector<Ref<Component>> ComponentsUnder(const std::vector<Ref<Object>>& trees) {
    std::vector<Ref<Component>> found;
    for (const Ref<Object>& tree : trees) {
        if (!tree) continue;
        tree->ForEachInTree([&](const Object& object) {
            for (const auto& component : object.Components()) found.emplace_back(component.get());
        });
    }
    return found;
}

}  // namespace

Object& Scene::Add(std::string name, Vec3 position) {
    Object& root = World::Current().NewObject(std::move(name), nullptr, true);
    root.SetLocalPosition(position);
    roots.push_back(&root);
    return root;
}

// Frees without calling a hook. Components hear of their end only if DestroyEverything has run
// before.
World::~World() {
    for (Object* root : roots) Free(*root);
}

Object& World::NewObject(std::string name, Object* parent, bool dormant) {
    auto* object = new Object;
    object->name = std::move(name);
    object->id = ++lastObjectId;
    object->parent = parent;
    object->dormant = dormant;
    // A child of a dormant root is not dormant itself, but starts inactive because its parent is.
    object->active = !dormant && (!parent || parent->active);
    object->Siblings().push_back(object);
    ++objectCount;
    return *object;
}

void World::Build(const std::function<void(Scene&)>& build) {
    Scene scene;
    // The outer scene is put back afterwards, so a build started inside another does not lose it.
    Scene* const outer = std::exchange(sceneBeingBuilt, &scene);
    Guarded([&] { build(scene); });
    sceneBeingBuilt = outer;
    const size_t first = changed.size();
    // All roots lose their dormancy before one shared notification. Waking them one by one would
    // run the first root's hooks while later roots were still inactive, and would break the
    // building order across roots.
    for (Object* root : scene.roots) root->dormant = false;
    for (Object* root : scene.roots) SpreadActivity(*root);
    NotifyChanged(first);
}

Object& World::Instantiate(const Template& recipe, Object* parent, const Vec3* position, const Quat* rotation) {
    if (!recipe) throw MissingReference("Placed a template that is not set");
    Object& root = NewObject("Object", parent, true);
    try {
        recipe(root);
    } catch (...) {
        // The root is still dormant here, so the half-built tree is never enabled before it is
        // destroyed.
        DestroyLater(root);
        throw;
    }
    // Set after the recipe, to override the pose it gave the root, and before waking, so that the
    // first hooks see the final place.
    if (position) root.SetPosition(*position);
    if (rotation) root.SetRotation(*rotation);
    if (sceneBeingBuilt && !parent) {
        // It wakes with the rest of the scene, which is not whole yet.
        sceneBeingBuilt->roots.push_back(&root);
        return root;
    }
    // Under an inactive parent the refresh changes nothing, and the tree wakes when activity later
    // spreads from that parent.
    root.dormant = false;
    RefreshActivity(root);
    return root;
}

void World::KeepAcrossScenes(Object& object) {
    // DestroyScene looks at the persistent mark on roots only. An object under a kept root is
    // therefore covered already, and any other must become a root itself.
    const Object* root = &object;
    while (root->parent) root = root->parent;
    if (root->persistent) return;
    object.SetParent(nullptr);
    object.persistent = true;
}

void World::RefreshActivity(Object& object) {
    const size_t first = changed.size();
    SpreadActivity(object);
    NotifyChanged(first);
}

void World::SpreadActivity(Object& object) {
    const bool active = object.activeSelf && !object.dormant && (!object.parent || object.parent->active);
    // The children's state follows from this one, so no change here means none below. If a parent
    // wakes but this object has activeSelf false, it stays inactive and the walk ends.
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) {
        if (!active) component->StopAllSequences();
        changed.push_back(component.get());
    }
    for (Object* child : object.children) SpreadActivity(*child);
}

// Handles the entries from `first` up and then pops them. Hooks may change activity in turn: with
// three entries here, a nested change of two uses places 3 and 4 and shrinks the list back to
// three. Hence the fixed `last`, and indices instead of iterators, which a push could invalidate.
void World::NotifyChanged(size_t first) {
    const size_t last = changed.size();
    std::sort(changed.begin() + static_cast<std::ptrdiff_t>(first), changed.end(),
              [](const Component* a, const Component* b) { return a->buildOrder < b->buildOrder; });
    for (size_t i = first; i < last; ++i) changed[i]->CreateIfDue();
    // A second loop, so that every component of the batch has been through creation before any is
    // enabled.
    for (size_t i = first; i < last; ++i) changed[i]->RefreshRunning();
    changed.resize(first);
}

void World::RunStarts() {
    // A start may switch on further components, which then start in this same pass.
    for (size_t i = 0; i < waitingToStart.size(); ++i) {
        Component* component = waitingToStart[i].Get();
        // Skips components that are gone, were switched off while waiting, or are queued twice.
        if (!component || !component->running || component->started) continue;
        component->started = true;
        // Joins all three lists, whichever hooks it has; RunHook drops it from those it does not
        // need.
        for (auto* list : {&physicsStepList, &updateList, &lateUpdateList}) list->emplace_back(component);
        component->Guard([component] { component->Started(); });
    }
    waitingToStart.clear();
}

template <void (Component::*hook)()>
void World::RunHook(std::vector<Ref<Component>>& list, Component::Hook bit) {
    // Compacts the list while walking it: of A, a destroyed B and C, A stays at 0, C moves to 1
    // and the size becomes 2. The list must not grow meanwhile, so RunStarts must not be called
    // from these hooks.
    size_t kept = 0;
    for (const Ref<Component>& entry : list) {
        Component* component = entry.Get();
        if (!component) continue;
        if (component->running) component->Guard([component] { (component->*hook)(); });
        // Tested after the call, so a bit set during the hook counts at once. A component that is
        // merely not running keeps its place.
        if (!(component->unusedHooks & bit)) list[kept++] = entry;
    }
    list.resize(kept);
}

void World::RunPhysicsStep() { RunHook<&Component::PhysicsStep>(physicsStepList, Component::kPhysicsStepHook); }

void World::RunUpdates() { RunHook<&Component::Update>(updateList, Component::kUpdateHook); }

void World::RunLateUpdates() { RunHook<&Component::LateUpdate>(lateUpdateList, Component::kLateUpdateHook); }

void World::DestroyDoomed() {
    // Hooks that run here may doom further things.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // The queue is swapped for an empty one, because hooks called in the loop may add to it.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            // Comes before the erasure, so that the hooks still find the component on its object.
            Retire(*component);
            std::erase_if(component->owner->components,
                          [target = component.Get()](const auto& held) { return held.get() == target; });
        }
        DestroyTrees(std::exchange(doomedObjects, {}));
    }
}

void World::DestroyScene() {
    // What the hooks of the dying place meanwhile belongs to the old scene too.
    do {
        DestroyDoomed();
        // DestroyLater only queues, so `roots` does not change during this walk. The loop ends
        // once a pass finds nothing but persistent roots.
        for (Object* root : roots) {
            if (!root->persistent) DestroyLater(*root);
        }
    } while (!doomedObjects.empty());
}

void World::DestroyEverything() {
    for (Object* root : roots) root->persistent = false;
    DestroyScene();
}

/// Everything is disabled before anything is told of its destruction, and told before anything is freed.
void World::DestroyTrees(const std::vector<Ref<Object>>& trees) {
    const size_t first = changed.size();
    for (const Ref<Object>& tree : trees) {
        if (!tree) continue;
        // Forces the tree inactive whatever its activeSelf says.
        tree->dormant = true;
        SpreadActivity(*tree);
    }
    NotifyChanged(first);
    for (const Ref<Component>& component : ComponentsUnder(trees)) Retire(*component);
    for (const Ref<Object>& tree : trees) {
        // Already freed if an ancestor came earlier in the list, or if the object was doomed
        // twice.
        if (!tree) continue;
        // Unlinked first; otherwise a parent freed later would free this child again.
        std::erase(tree->Siblings(), tree.Get());
        Free(*tree);
    }
}

void World::Retire(Component& component) {
    // When an object and its ancestor are both doomed, their shared components are listed twice
    // but told once.
    if (std::exchange(component.dying, true)) return;
    component.RefreshRunning();
    if (component.created) component.Guard([&] { component.Destroyed(); });
}

// Leaves the sibling list alone, so a caller that keeps the list must unlink the object first.
void World::Free(Object& object) {
    for (Object* child : object.children) Free(*child);
    delete &object;
    --objectCount;
}

void World::AnnounceQuit() {
    for (const Ref<Component>& component : ComponentsUnder({roots.begin(), roots.end()})) {
        if (component->created) component->Guard([&] { component->Quitting(); });
    }
}

Object& Instantiate(const Template& recipe, Ref<Object> parent) {
    return World::Current().Instantiate(recipe, parent.Get(), nullptr, nullptr);
}

Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<Object> parent) {
    return World::Current().Instantiate(recipe, parent.Get(), &position, &rotation);
}

void Destroy(Ref<Object> object) {
    if (object) World::Current().DestroyLater(*object);
}

void DestroyAfter(Ref<Object> object, float seconds) {
    // The call holds a reference, and Destroy ignores it if the object has gone by then.
    if (object) Scheduler::Current().Schedule(*object, {}, seconds, 0, [object] { Destroy(object); });
}

void DestroyComponent(Ref<Component> component) {
    if (component) World::Current().DestroyLater(*component);
}

Ref<Object> FindByName(std::string_view name) {
    return SearchActive(World::Current().Roots(), [name](const Object& object) { return object.name == name; });
}

Ref<Object> FindByTag(std::string_view tag) {
    return SearchActive(World::Current().Roots(), [tag](const Object& object) { return object.HasTag(tag); });
}

std::vector<Ref<Object>> FindAllByTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    SearchActive(World::Current().Roots(), [&](Object& object) {
        if (object.HasTag(tag)) found.emplace_back(object);
        // Never accepting keeps the search going through every active object.
        return false;
    });
    return found;
}

}  // namespace spud
