/*
 * Places one copy of the level editor's template in a scene, and matches a door's visible models
 * to its chosen shape.
 */
#include "runner/list_variant/authoring.h"

namespace spud {

void LevelEditor::Created() {
    Singleton::Created();
    // A duplicate editor fails this test and leaves the shared template alone.
    if (Instance() == this) ValuesChanged();
}

void LevelEditor::Destroyed() {
    // A template may refer to the game's data, which it must not outlive.
    if (Instance() == this) sharedTemplate = nullptr;
}

void LevelEditor::CreateLevelEditorManager() {
    constexpr std::string_view kName = "LevelEditorManager(Clone)";
    // The placed copy is recognised by its name alone.
    if (FindByName(kName)) return LogWarning("You already have an Level Editor Manager --QuillaroGames--");
    Instantiate(sharedTemplate).name = kName;
}

void TransformDoorManager::ValuesChanged() {
    // Indexed by TransformType, so both must keep the same order.
    constexpr std::string_view kTypeNames[] = {"Clover", "Heart", "Hat"};
    for (const Ref<Object>& model : models) {
        model->SetActive(model->name.find(kTypeNames[static_cast<int>(type)]) != std::string::npos);
    }
}

}  // namespace spud
