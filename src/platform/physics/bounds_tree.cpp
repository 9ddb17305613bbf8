/*
 * Answers which numbered boxes overlap a box or are crossed by a ray. A table leads from each
 * number to its leaf in the tree, and the leaf carries the number back into the answer. Both
 * questions share one result list and one rebalancing check, so each question overwrites the
 * answer before it.
 */
#include "platform/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <vector>

#include "platform/physics/bullet_math.h"

namespace spud {
namespace {

constexpr int kFewestAddsToRebalance = 32;
constexpr int kLeavesPairedExactly = 4;  // Bullet's default of 128 costs milliseconds at a scene's start

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Collector : btDbvt::ICollide {
    std::vector<uint32_t> numbers;

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { numbers.push_back(static_cast<uint32_t>(leaf->dataAsInt)); }
};

}  // namespace

struct BoundsTree::State {
    btDbvt tree;
    std::vector<btDbvtNode*> leaves;  ///< by number
    btNodeStack stack;
    Collector found;
    int addsSinceRebalance = 0;

    // Waits for adds worth half the leaves, but at least 32: a tree of 100 leaves is rebuilt after
    // 50 adds, one of 40 after 32.
    void BeginQuestion() {
        found.numbers.clear();
        // The tree never balances itself, and things laid out along a track make a mere list of it.
        if (addsSinceRebalance < std::max(kFewestAddsToRebalance, tree.m_leaves / 2)) return;
        tree.optimizeTopDown(kLeavesPairedExactly);
        addsSinceRebalance = 0;
    }
};

BoundsTree::BoundsTree() : state(std::make_unique<State>()) {}

BoundsTree::~BoundsTree() = default;

void BoundsTree::Place(uint32_t number, const Bounds& bounds) {
    if (number >= state->leaves.size()) state->leaves.resize(number + 1);
    // Bound only after the resize, which may move the table.
    btDbvtNode*& leaf = state->leaves[number];
    btDbvtVolume volume = VolumeOf(bounds);
    // Moving keeps the same node, so the pointer in the table stays good and only new leaves count
    // towards a rebalance.
    if (leaf) return state->tree.update(leaf, volume);
    leaf = state->tree.insert(volume, nullptr);
    leaf->dataAsInt = static_cast<int>(number);
    ++state->addsSinceRebalance;
}

void BoundsTree::Remove(uint32_t number) {
    // A number without a leaf, such as that of a collider destroyed before it was ever placed, is
    // passed over.
    if (number >= state->leaves.size() || !state->leaves[number]) return;
    state->tree.remove(state->leaves[number]);
    state->leaves[number] = nullptr;
}

std::span<const uint32_t> BoundsTree::Overlapping(const Bounds& bounds) {
    state->BeginQuestion();
    state->tree.collideTVNoStackAlloc(state->tree.m_root, VolumeOf(bounds), state->stack, state->found);
    return state->found.numbers;
}

std::span<const uint32_t> BoundsTree::Crossed(Vec3 from, Vec3 to) {
    state->BeginQuestion();
    btDbvt::rayTest(state->tree.m_root, ToBullet(from), ToBullet(to), state->found);
    return state->found.numbers;
}

}  // namespace spud
