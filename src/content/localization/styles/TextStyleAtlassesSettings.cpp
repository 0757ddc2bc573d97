/*
 * Gives a language's font its faces, from a bundle or from the resources. The static methods first
 * fetch the settings from the "settings" bundle, and do nothing or answer false while no loader
 * holds it. They then pass the language on to the settings, where loading finds the language's
 * entry and lets it fill its font.
 */
#include "content/localization/styles/TextStyleAtlassesSettings.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(TextStyleAtlassesSettings, Resource);

void TextStyleAtlass::Describe(TypeBuilder<TextStyleAtlass>& type)
{
    ENGINE_FIELDS(type, code, asset, atlassPath, atlassBundle, atlassName);
}

void TextStyleAtlass::LoadAtlass() const
{
    // With a loader, atlassPath and atlassName are joined as they stand, so "Fonts/" and "Latin"
    // give "Fonts/Latin"; without one, atlassPath alone names the resource.
    const Ref<AssetBundlesLoader> loader = AssetBundlesLoader::Holding(atlassBundle);
    const Asset<Font> glyphs = loader ? loader->GetBundleAsset<Font>(atlassBundle, atlassPath + atlassName)
                                      : ResourceManager::GetResource<Font>(atlassPath);
    // Faces that are already there are kept, so a repeated load changes nothing.
    if (glyphs && asset && asset->faces.empty())
        asset->faces = glyphs->faces;
}

void TextStyleAtlassesSettings::Describe(TypeBuilder<TextStyleAtlassesSettings>& type)
{
    ENGINE_FIELDS(type, atlasses);
}

Asset<TextStyleAtlassesSettings> TextStyleAtlassesSettings::FromSettingsBundle()
{
    if (!AssetBundlesLoader::Holding("settings"))
        return nullptr;
    return AssetBundlesLoader::GetSettingsFromSettingsBundles<TextStyleAtlassesSettings>("",
                                                                                         "TextStyleAtlassesSettings");
}

bool TextStyleAtlassesSettings::NeedToLoadAtlasses(LanguageCode code)
{
    Log("font ... NeedToLoadAtlasses font LanguageCode = {}", EnumName(code));
    const Asset<TextStyleAtlassesSettings> settings = FromSettingsBundle();
    return settings && settings->CheckToLoadAtlasses(code);
}

void TextStyleAtlassesSettings::TryLoadAtlasses(LanguageCode code)
{
    Log("... TryLoadAtlasses");
    if (const Asset<TextStyleAtlassesSettings> settings = FromSettingsBundle())
        settings->LoadAtlasses(code);
}

// The pointer leads into atlasses and holds only until that list changes; null means that the
// language is not listed.
const TextStyleAtlass* TextStyleAtlassesSettings::Find(LanguageCode code) const
{
    const auto found = std::ranges::find(atlasses, code, &TextStyleAtlass::code);
    return found != atlasses.end() ? &*found : nullptr;
}

// Returns a copy, and a default entry for an unlisted language, so the caller has no null to
// check.
TextStyleAtlass TextStyleAtlassesSettings::CurrentAtlass() const
{
    const TextStyleAtlass* entry = Find(Language::CurrentLanguage());
    return entry ? *entry : TextStyleAtlass();
}

void TextStyleAtlassesSettings::LoadAtlasses(LanguageCode code) const
{
    if (const TextStyleAtlass* entry = Find(code))
        entry->LoadAtlass();
}

Asset<TextStyle> TextStyleAtlassesSettings::GetEditorMaterial(const Asset<TextStyle>& material)
{
    // Indexing adds an empty entry at the first request, which is then filled with a separate
    // copy. Later calls return that same copy, so setting its fields leaves the original's alone.
    // The material must not be null, as it is dereferenced.
    Asset<TextStyle>& copy = _editorMaterials[material];
    if (!copy)
        copy = std::make_shared<TextStyle>(*material);
    return copy;
}
