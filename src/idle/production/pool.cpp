/*
 * Copies leave from the front of the list and come back at its end, hidden while they wait. Draw
 * refills the list whenever it runs out, and SpawnAndGetObject resets place, turn and size before
 * showing a copy.
 */
#include "idle/production/pool.h"

#include "platform/tween/tween.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr int kRefillCount = 5;

}  // namespace

void Pool::Initialize(int count) {
    // Hidden from the first, so that a copy does not come to life while it waits.
    const Template hidden = [this](Object& root) {
        poolObject(root);
        root.SetActive(false);
    };
    for (int i = 0; i < count; ++i) {
        // Remembers the size of a fresh copy, since a returned one may have been shrunk in use.
        startingScale = pool.emplace_back(Instantiate(hidden, parent))->LocalScale();
    }
}

Object& Pool::Draw() {
    if (pool.empty()) Initialize(kRefillCount);
    Object& copy = *pool.front();
    pool.erase(pool.begin());
    // Taking the last copy makes five more at once, so the list is not left empty.
    if (pool.empty()) Initialize(kRefillCount);
    return copy;
}

Ref<Object> Pool::SpawnAndGetObject(Vec3 position) {
    Object& copy = Draw();
    copy.SetPosition(position);
    copy.SetEulerAngles({0, 180, 0});
    copy.SetLocalScale(startingScale);
    copy.SetActive(true);
    return copy;
}

void Pool::CloseObjectAndAddList(Ref<Object> obj) {
    // A tween left running would go on moving or scaling the copy while it waits or after it is
    // handed out again.
    Tween::KillAllOn(*obj);
    obj->SetParent(parent);
    obj->SetActive(false);
    obj->SetRotation(kNoRotation);
    // An object listed twice would be handed out to two users at once.
    if (!Contains(pool, obj)) pool.push_back(obj);
}

void Pool::ScaleUpSomeObject(Ref<Object> obj) {
    obj->SetLocalScale(0);
    Tween::Scale(*obj, 1, 0.25f);
}

}  // namespace spud
