/*
 * Labels the play button with the current level. A click tells the onboarding point, takes the
 * billboards back and only then starts loading the level; quitting tells the onboarding point as
 * well.
 */
#include "runner/potato_scene_opener.h"

#include "meta/onboarding_point.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "runner/level_manager.h"
#include "services/billboard_pool.h"

namespace spud {

void PotatoSceneOpener::Created() {
    button->onClick.Subscribe(*this, &PotatoSceneOpener::OpenLastPotatoLevel);
    levelText->SetText("Play\nLevel " + std::to_string(LM::Instance()->CurrentLevelNormal()));
}

void PotatoSceneOpener::Quitting() { TellOnboarding(onboarding); }

void PotatoSceneOpener::OpenLastPotatoLevel() {
    TellOnboarding(onboarding);
    TakeBillboardsBack();
    Run(LM::Instance()->LLevel(0));
}

}  // namespace spud
