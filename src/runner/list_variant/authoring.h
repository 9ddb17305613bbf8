#pragma once

// Aids for laying out a level. Whoever changes their fields calls ValuesChanged.

#include <vector>

#include "platform/scene/world.h"
#include "shell/singleton.h"

namespace spud {

class LevelEditor : public Singleton<LevelEditor> {
public:
    Template levelEditorManager;

    /// Makes this editor's template the one that is placed.
    void ValuesChanged() { sharedTemplate = levelEditorManager; }
    /// Places the template, or warns that it has been placed already.
    static void CreateLevelEditorManager();

private:
    void Created() override;
    void Destroyed() override;

    static inline Template sharedTemplate;
};

/// A door that shows the models of one shape.
class TransformDoorManager : public Component {
public:
    enum class TransformType { Clover, Heart, Hat };

    TransformType type = TransformType::Clover;
    std::vector<Ref<Object>> models;

    /// Shows just the models whose name contains that of the type.
    void ValuesChanged();
};

}  // namespace spud
