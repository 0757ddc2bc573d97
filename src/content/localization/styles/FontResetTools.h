#pragma once

#include "core/Basics.h"
#include "engine/text/TextStyle.h"

/// An authors' tool that moves all texts below its object to another font, and then removes itself.
class FontResetTools : public Component {
public:
    static void Describe(TypeBuilder<FontResetTools>& type);

    void ResetFont();
    /// The look of that name, or else the first.
    Asset<engine::TextStyle> GetMaterialByName(const std::string& name) const;

private:
    Asset<engine::Font> FontAsset;
    /// Each is named after the font whose texts are to get it.
    std::vector<Asset<engine::TextStyle>> FontAssetMaterials;
};
