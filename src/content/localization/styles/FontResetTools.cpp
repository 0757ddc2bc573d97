/*
 * Moves the texts below its object, inactive ones included, to FontAsset, and gives each the style
 * that is named after its old font.
 */
#include "content/localization/styles/FontResetTools.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(FontResetTools, Component);

void FontResetTools::Describe(TypeBuilder<FontResetTools>& type)
{
    ENGINE_REQUIRED(type, FontAsset, FontAssetMaterials);
    ENGINE_METHODS(type, ResetFont);
}

void FontResetTools::ResetFont()
{
    for (const Ref<Text>& text : Owner()->GetComponentsInChildren<Text>(Inactive::Include)) {
        // Read before SetFont, because the old font's name picks the style below.
        const std::string oldName = text->GetFont()->Name();
        if (oldName == FontAsset->Name())
            continue;
        text->SetFont(FontAsset);
        text->SetStyle(GetMaterialByName(oldName));
        Log("{}已设置成新字体:{}", oldName, FontAsset->Name());
    }
    Destroy(this);
}

Asset<TextStyle> FontResetTools::GetMaterialByName(const std::string& name) const
{
    const auto found = std::ranges::find(FontAssetMaterials, name, &TextStyle::Name);
    if (found != FontAssetMaterials.end())
        return *found;
    // The list needs at least one entry, since at(0) throws std::out_of_range on an empty one.
    LogWarning("{}未找到材质，默认使用第一个：{}", name, FontAssetMaterials.at(0)->Name());
    return FontAssetMaterials.at(0);
}
