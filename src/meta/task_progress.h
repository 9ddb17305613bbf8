#pragma once

#include <array>
#include <string>

#include "meta/mission_kinds.h"

namespace spud {

inline constexpr int kTasksInBatch = 3;

/// A task board's counters and claims. They live in the store; this keeps only the keys, so that the report of
/// every single bill need not spell them anew. Make it once the scene's GameManager stands.
class TaskProgress {
public:
    TaskProgress();

    float Count(Missions mission) const;
    void SetCount(Missions mission, float count);
    /// `slot` is 0..2.
    bool IsClaimed(int slot) const;
    void SetClaimed(int slot, bool claimed);
    bool IsGiftClaimed() const;
    /// Of the three tasks and the big gift.
    void ClearClaims();

private:
    std::array<std::string, kMissionKinds.size()> counterKeys;
    std::array<std::string, kTasksInBatch> claimKeys;
    std::string giftKey;
};

}  // namespace spud
