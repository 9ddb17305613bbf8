/*
 * Finds a hint by name after a delay, shows it and hides it again when its time is up, closing the
 * hint already on screen before the delay starts.
 */
#include "meta/tutorial_manager.h"

#include "platform/scene/object.h"

namespace spud {

void TutorialManager::OpenTutorial(std::string name, float remainingTime, float startingTime) {
    Run(OpenTutorialByName(std::move(name), remainingTime, startingTime));
}

Sequence TutorialManager::OpenTutorialByName(std::string name, float time, float startingTime) {
    CloseTutorial();
    co_await Seconds(startingTime);
    tutorial = Owner().Find(name);
    tutorial->SetActive(true);
    co_await Seconds(time);
    CloseTutorial();
}

void TutorialManager::CloseTutorial() {
    if (const Ref<Object> shown = std::exchange(tutorial, nullptr)) shown->SetActive(false);
}

}  // namespace spud
