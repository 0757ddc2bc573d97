#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Swaps the picture of a raw image, a mesh or a material for the current language's picture of the same name.
class LocalizedAsset : public Component {
public:
    static void Describe(TypeBuilder<LocalizedAsset>& type);

    void LocalizeAsset();
    static void LocalizeAsset(Ref<SceneObject> target);
    static void LocalizeAsset(engine::Material& target);

    void OnCreate() override { LocalizeAsset(); }

private:
    /// The object with the raw image or the mesh; or, instead of one, a material.
    Ref<SceneObject> localizeTarget;
    Asset<engine::Material> localizeMaterial;
};
