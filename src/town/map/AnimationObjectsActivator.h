#pragma once

#include "core/Basics.h"

/// Shows the props that belong to a character's animations, such as a broom while it sweeps. The animator's state
/// behaviours call it as their states begin and end.
class AnimationObjectsActivator : public Component {
public:
    struct AnimationObjectData {
        static void Describe(TypeBuilder<AnimationObjectData>& type);

        std::string animName;
        Ref<SceneObject> gObject;
    };

    static void Describe(TypeBuilder<AnimationObjectsActivator>& type);

    /// Hides them all.
    void OnStart() override;
    /// Shows or hides the props of that animation; with `OnlyOneObjActive`, every other prop is hidden first.
    void SetActiveGameObject(const std::string& animName, bool isActive);

    std::vector<AnimationObjectData> animObjects;
    bool OnlyOneObjActive = true;
};
