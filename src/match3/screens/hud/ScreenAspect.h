#pragma once

#include "core/Basics.h"

/// Scales the level's backdrop to the shape of the screen, once.
class ScreenAspect : public Component {
public:
    static void Describe(TypeBuilder<ScreenAspect>& type);

    /// The aspect is height over width, to two decimals.
    static float ScaleFor(float aspect);

    void OnStart() override;

private:
    static constexpr char Backdrop[] = "Match3FieldBG";

    std::string ObjectToMod = Backdrop;
    Ref<SceneObject> SceneObjectToMode;
    float _aspect = 1;
    float _targetScale = 1;
};
