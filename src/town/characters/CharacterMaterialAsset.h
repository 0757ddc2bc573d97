#pragma once

#include "core/Basics.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

/// Gives a character's mesh its material when enabled: from a content bundle when that is loaded, else built in.
class CharacterMaterialAsset : public Component {
public:
    static void Describe(TypeBuilder<CharacterMaterialAsset>& type);

    void SetMeshRendererMaterial();

    void OnEnable() override { SetMeshRendererMaterial(); }

    Ref<engine::MeshRenderer> meshRenderer;
    std::string bundleName;
    std::string materialPath;
    /// Appended to the path inside the bundle, such as ".mat".
    std::string extension;
    /// Kept with the asset; not read.
    std::string materialGUID;
    Asset<engine::Material> m_material;
};
