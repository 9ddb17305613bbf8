/*
 * Keeps the player and the potatoes in one list, ordered from back to front. A touch by the player
 * or by a potato of the line ends in Touch, which claims a loose potato and has Join insert it
 * just ahead of the toucher. Join then renews the links, the lags and the main potato.
 */
#include "runner/potato_line.h"

#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "runner/potato.h"
#include "runner/potato_link.h"
#include "runner/run_manager.h"
#include "runner/track_tags.h"
#include "shell/lists.h"
#include "shell/sound_manager.h"
#include "shell/vibrations.h"

namespace spud {

void MainPlatformManager::TriggerEntered(Collider& other) { Touch(*this, other.Owner()); }

void MainPlatformManager::Touch(Component& toucher, Object& touched) {
    if (!touched.HasTag(track_tags::kLoosePotato)) return;
    // Retagged before joining, so that a second touch of the same potato fails the test above and
    // cannot insert it twice.
    touched.tag = track_tags::kLinePotato;
    Join(toucher, touched);
    Vibrations::Soft(false);
    GManager::Instance()->soundManager->PlaySound(SoundManager::SoundType::Stack, true);
    touched.Get<PotatoX>()->SetRotateScriptInChilds(true);
}

void MainPlatformManager::Join(Component& toucher, Object& potato) {
    const int place = IndexOf(platformList, toucher.Owner()) + 1;
    if (place == 0) return;

    PlatformManager& link = *potato.Get<PlatformManager>();
    link.SetEnabled(true);
    // Must run before the insertion, while this index still holds the old neighbour. With player,
    // A, B and A touching N, place is 2: B now follows N, and the list becomes player, A, N, B.
    if (place < Count(platformList)) platformList[place]->Get<PlatformManager>()->Follow(potato);
    platformList.emplace(platformList.begin() + place, potato);
    link.Follow(toucher.Owner());
    RefreshLags();
    toucher.Run(TolvaranScale());
    SetFirstPotatoAsMainPotato();
}

void MainPlatformManager::RefreshLags() {
    for (int i = 1; i < Count(platformList); ++i) {
        platformList[i]->Get<PlatformManager>()->movementTime = static_cast<float>(i) * kLagPerPlace;
    }
}

void MainPlatformManager::SetFirstPotatoAsMainPotato() {
    for (int i = 1; i < Count(platformList); ++i) platformList[i]->Get<PotatoX>()->isItMainPotato = i == 1;
    GManager& run = *GManager::Instance();
    if (Count(platformList) == 1 && !run.IsFinishLineReached) run.GameOver();
}

Sequence MainPlatformManager::TolvaranScale() {
    for (int i = 0; i < Count(platformList); ++i) {
        // Counted from the current end on each pass, because the line can change during the wait.
        const Ref<Object> member = platformList[Count(platformList) - 1 - i];
        Tween::Scale(*member, 1.1f, 0.1f);
        co_await Seconds(0.03f);
        if (member) Tween::Scale(*member, 1, 0.1f);
    }
}

}  // namespace spud
