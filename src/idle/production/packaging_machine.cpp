/*
 * Buckets given to the table wait in an input column, fly one at a time into the open box, and
 * leave as a packed box in the output column. TakeItemsToMachine fills the input, and the ring's
 * Action calls PackOneBucket, whose jump ends in LandInBox. The fourth landing runs
 * ReplaceFullBox, which swaps the buckets for a pooled package. Slots are handed out from
 * itemsInsideBox and itemsInFlight together, while interactable goes off when a bucket sets out
 * and comes back once there is more to pack.
 */
#include "idle/production/packaging_machine.h"

#include "idle/player/character_animation.h"
#include "idle/player/character_collision.h"
#include "idle/player/character_stack.h"
#include "idle/production/item_moves.h"
#include "idle/production/pool.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "shell/vibrations.h"

namespace spud {

namespace {
constexpr int kBoxSize = 4;
constexpr int kPoolStock = 5;
constexpr float kEntryDelay = 2;  ///< seconds, so that whoever bought it does not unload by accident
constexpr float kShrinkInBox = 1.7f;
}  // namespace

void ChickenBucketPackagingMachine::Enabled() {
    entryCanvas->SetEnabled(false);
    CallLater(kEntryDelay, [this] { entryCanvas->SetEnabled(true); });
}

void ChickenBucketPackagingMachine::Started() {
    MachineBase::Started();
    Restaurant().potatoBucketPackagePool->Initialize(kPoolStock);
}

void ChickenBucketPackagingMachine::DetermineMachineToPlayerConnection(CharacterCollision& character) {
    character.ChangeMachineSetType(MachineSetType::Hand);
    character.ChangeTagMachineWant(Tags::ChickenBucket);
}

void ChickenBucketPackagingMachine::TakeItemsToMachine(Ref<Object> item, Ref<CharacterStack> stack, bool isAI) {
    if (!item) return;
    ReleaseFromStack(*item, stack);
    if (stack) stack->CheckIfCharacterCarryingSomethingInHand();
    Vibrations::Stack(isAI);

    // This turn outlasts the one that the placing makes, so it has the last word.
    Tween::Rotate(*item, {0, -90, 0}, takingItemTransitionTime);
    // Place the item before it is listed: its level is the number already waiting, so with three
    // in the column it goes to level 3.
    TakeItemInFirstStackPoint(*item);
    unProcessedItems.push_back(item);
    interactable = true;
    MachineBase::TakeItemsToMachine(item, stack, isAI);
    OpenPackageAnimation();
}

void ChickenBucketPackagingMachine::PackOneBucket() {
    interactable = false;
    // Buckets still in the air hold their slots too. With two landed and one flying the next gets
    // slot 3, the last; at four nothing more sets off until ReplaceFullBox has emptied the list.
    const int slot = Count(itemsInsideBox) + itemsInFlight;
    if (!ThereAreUnProcessedItems() || slot >= kBoxSize) return;
    JumpItemToBox(*FindFirstItemToProcess(), *boxPoints.at(slot));
}

void ChickenBucketPackagingMachine::JumpItemToBox(Object& item, const Object& positionInsideBox) {
    ++itemsInFlight;
    // A bucket of scale 1 ends at about 0.59. Nothing here scales it back: the pool restores the
    // size when it next hands the bucket out.
    Tween::Scale(item, item.LocalScale() / kShrinkInBox, 0.5f);
    Tween::Jump(item, positionInsideBox.Position(), 1, 1, processTime)
        .SetOwner(*this)
        .OnComplete([this, &item] { LandInBox(item); });
}

void ChickenBucketPackagingMachine::LandInBox(Object& item) {
    // The bucket moves from one count to the other, so their sum, and with it the next free slot,
    // stays the same.
    --itemsInFlight;
    itemsInsideBox.emplace_back(item);
    interactable = ThereAreUnProcessedItems();
    // The packer's animation is told only when the input has run out, not after each bucket.
    if (!interactable && characterAnimation) characterAnimation->NotCarryingInHand();
    if (Count(itemsInsideBox) == kBoxSize) Run(ReplaceFullBox());
}

Sequence ChickenBucketPackagingMachine::ReplaceFullBox() {
    interactable = false;
    ClosePackageAnimation();
    const Ref<Object> package = Restaurant().potatoBucketPackagePool->SpawnAndGetObject(boxPoint->Position());
    co_await Seconds(0.1f);

    // By now all four have landed and none is in flight, and the full list has kept PackOneBucket
    // from adding a fifth during the wait.
    for (const Ref<Object>& bucket : itemsInsideBox) bucket->Get<PoolObject>()->SendBackToPool();
    itemsInsideBox.clear();
    // One step above its place, onto which it then settles.
    const Vec3 target = FindCurrentProcessedItemsLastPosition(++processedItemCountTemp);
    co_await Seconds(0.2f);

    // The jump is not awaited, so the box opens again while the package is still on its way to the
    // output.
    Tween::Jump(*package, target, 1, 1, 1).SetOwner(*this).OnComplete([this, package] {
        AddToOutput(*package);
    });
    OpenPackageAnimation();
    co_await Seconds(0.1f);
    if (ThereAreUnProcessedItems()) interactable = true;
}

void ChickenBucketPackagingMachine::OpenPackageAnimation() {
    // Fires the trigger only on the change from closed to open, so a run of gives does not restart
    // the animation.
    if (!std::exchange(boxOpen, true)) packageAnimator->SetTrigger("OpenPackage");
}

void ChickenBucketPackagingMachine::ClosePackageAnimation() {
    packageAnimator->SetTrigger("ClosePackage");
    boxOpen = false;
}

void PackagingChickenBucket::Action(bool isAI, CharacterAnimation& characterAnimation) {
    // Set before packing, because LandInBox uses it when the bucket arrives.
    chickenBucketPackagingMachine->characterAnimation = characterAnimation;
    chickenBucketPackagingMachine->PackOneBucket();
    Vibrations::Medium(isAI);
}

}  // namespace spud
