#pragma once

#include "shell/singleton.h"

namespace spud {

/// The level manager: remembers which runner level the player is on, and loads it.
class LM : public Singleton<LM> {
public:
    /// Beyond this a stored index is taken as damaged. It leaves room to count on without overflow.
    static constexpr int kMaxLevelIndex = 1'000'000'000;

    int lv = 0;  ///< the build index chosen by the last load

    /// The stored index: the current level's build index, which keeps counting when the levels repeat.
    static int StoredIndex();
    static void StoreIndex(int index);

    /// "Load level": chooses the scene at once and loads it after `second` seconds. The caller runs it.
    Sequence LLevel(float second);
    /// The level number that the player is shown.
    int CurrentLevelNormal() const;

private:
    void Created() override;
    static int ChooseScene();
};

}  // namespace spud
