/*
 * Keeps a stored flag for whether the button has been used, lets it decide on the exclamation
 * mark, and loads the restaurant on a click.
 */
#include "shell/idle_scene_opener.h"

#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"
#include "runner/runner_music.h"
#include "services/billboard_pool.h"

namespace spud {

void IdleSceneOpener::Created() {
    Prefs().EnsureInt(idleButtonClickedSaveKey, 0);
    button->onClick.Subscribe(*this, &IdleSceneOpener::OpenScene);
}

void IdleSceneOpener::Enabled() { exclamationMark->SetActive(Prefs().GetInt(idleButtonClickedSaveKey) == 0); }

void IdleSceneOpener::OpenScene() {
    TakeBillboardsBack();
    Owner().Parent()->Child(0)->SetActive(false);
    Owner().Find("Hand")->SetActive(false);
    BackgroundSoundCheckForPotato::Silence();
    // Stored before the load, so the mark is hidden the next time this screen is enabled.
    Prefs().SetInt(idleButtonClickedSaveKey, 1);
    Scenes().Load(sceneCount);
}

}  // namespace spud
