/*
 * Runs a self-repeating production loop: a cycle animates, puts out an empty bucket, drops the
 * pieces in, adds the bucket to the output and asks whether to go again. The loop ends when the
 * listed output reaches the limit, and is restarted when a bucket is taken or the limit is raised.
 * The isWorking flag keeps it to one cycle at a time, so each way in from outside tests it first.
 */
#include "idle/production/chicken_bucket_machine.h"

#include "idle/player/character_collision.h"
#include "idle/production/products.h"
#include "idle/production/restaurant_components.h"
#include "platform/animation/animator.h"
#include "platform/render/particles.h"
#include "platform/tween/tween.h"
#include "shell/game_components.h"

namespace spud {

namespace {
constexpr int kPoolStock = 5;
constexpr float kWarmUpTime = 1;
// With a processTime of 5 the animation runs for 4 seconds and the remaining 1 second passes
// before the bucket appears. The bucket's growth and filling come on top of that time.
constexpr float kAnimatedShare = 0.8f;  ///< of the process time; in the rest the basket comes up
constexpr float kBucketGrowTime = 0.5f;
constexpr float kPieceInterval = 0.2f;
constexpr float kPieceDropTime = 0.3f;
}  // namespace

void ChickenBucketMachine::Started() {
    MachineBase::Started();
    StopAnimations();
}

void ChickenBucketMachine::StartWorking() {
    Restaurant().potatoBucketPool->Initialize(kPoolStock);
    Restaurant().dirtyPotatoBucketPool->Initialize(kPoolStock);
    CallLater("Work", kWarmUpTime, [this] { Work(); });
}

void ChickenBucketMachine::Work() {
    if (!isWorking) Run(WorkCycle());
}

// The flag is cleared first because Work refuses to start while it is set. Calling this in the
// middle of a cycle would let a second one begin, so callers other than the cycle itself check
// isWorking beforehand.
void ChickenBucketMachine::CheckForMoreItemToProcess() {
    isWorking = false;
    if (!CheckProcessedLimitFullWithUI()) Work();
}

void ChickenBucketMachine::CheckForWorkAfterUpgrade() {
    if (!isWorking) CheckForMoreItemToProcess();
}

void ChickenBucketMachine::IncreaseLimit(int newLimit) {
    limit = static_cast<float>(newLimit);
    CheckForWorkAfterUpgrade();
}

void ChickenBucketMachine::DetermineMachineToPlayerConnection(CharacterCollision& character) {
    character.ChangeMachineSetType(MachineSetType::Back);
}

// The base class hides the full sign after a give, so the limit is tested again to bring it back
// if the output is still full. An idle fryer then resumes if there is room.
void ChickenBucketMachine::GiveItemToPlayersHand(CharacterStack& stack) {
    MachineBase::GiveItemToPlayersHand(stack);
    CheckProcessedLimitFullWithUI();
    if (!isWorking) CheckForMoreItemToProcess();
}

void ChickenBucketMachine::StartWorkingVisuals() {
    animator->SetBool("Work", true);
    for (const Ref<Object>& effect : vfxs) effect->SetActive(true);
    for (const Ref<ParticleSystem>& particles : particleSystems) particles->Play();
}

void ChickenBucketMachine::StopAnimations() { animator->SetBool("Work", false); }

void ChickenBucketMachine::Stop() {
    for (const Ref<Object>& effect : vfxs) effect->SetActive(false);
    for (const Ref<ParticleSystem>& particles : particleSystems) particles->StopEmitting();
}

// The bucket must be in the output before the last call, which counts listed items only. With a
// limit of 4 and three buckets listed, adding this one makes four and the loop stops; asked
// earlier, it would start a fifth.
Sequence ChickenBucketMachine::WorkCycle() {
    isWorking = true;
    StartWorkingVisuals();
    co_await Seconds(kAnimatedShare * processTime);
    StopAnimations();
    co_await Seconds((1 - kAnimatedShare) * processTime);

    const Ref<Object> bucket = PutOutEmptyBucket();
    co_await Seconds(kBucketGrowTime);
    co_await Fill(bucket);

    // The effects outlast the animation, which stopped before the bucket appeared, and end only
    // when the bucket is full.
    Stop();
    AddToOutput(*bucket);
    CheckForMoreItemToProcess();
}

// The count before the increment is the bucket's slot: with two buckets out, the new one gets
// index 2 and the count becomes 3. The slot is thus reserved while the bucket is still being
// filled.
Object& ChickenBucketMachine::PutOutEmptyBucket() {
    const int index = processedItemCountTemp++;
    const Vec3 place = FindCurrentProcessedItemsLastPosition(*ProcessedStackPoint(index), index);
    Object& bucket = *Restaurant().potatoBucketPool->SpawnAndGetObject(place);

    ObjectWithALotOfPieces& parts = *bucket.Get<ObjectWithALotOfPieces>();
    parts.ClosePieces();
    Object& container = *parts.GetPackage();
    // The tween is given the container's present scale as its target, so it has to be set up
    // before the scale is zeroed; the other way round it would grow to zero.
    Tween::Scale(container, container.LocalScale().x, kBucketGrowTime);
    container.SetLocalScale(0);
    container.SetActive(true);
    return bucket;
}

// Pieces start 0.2 s apart but fall for 0.3 s, so the final wait covers the last 0.1 s. With three
// pieces the last starts at 0.4 s and lands at 0.7 s, which is when this returns.
Sequence ChickenBucketMachine::Fill(Ref<Object> bucket) {
    const Ref<ObjectWithALotOfPieces> parts = bucket->Get<ObjectWithALotOfPieces>();
    for (int i = 0; i < parts->PiecesCount(); ++i) {
        Object& piece = *parts->GetPieces()[i];
        piece.SetPosition(firstPosition->Position());
        piece.SetActive(true);
        Tween::LocalJump(piece, Vec3{0}, 0.005f, 1, kPieceDropTime);
        co_await Seconds(kPieceInterval);
    }
    co_await Seconds(kPieceDropTime - kPieceInterval);
}

}  // namespace spud
