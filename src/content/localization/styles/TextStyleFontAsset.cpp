/*
 * Chooses between the main font and the fallback one, fills in missing faces, and only then
 * touches the text. The faces are written into the font asset, so a font is filled once and later
 * calls find it ready.
 */
#include "content/localization/styles/TextStyleFontAsset.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/styles/TextStyleAtlassesSettings.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

void LoadGlyphs(Font& font)
{
    const Asset<TextStyleAtlassesSettings> settings = TextStyleAtlassesSettings::FromSettingsBundle();
    const TextStyleAtlass entry = settings ? settings->CurrentAtlass() : TextStyleAtlass();
    if (!entry.asset)
        return Log("There are no glyphs for the font {}", font.Name());
    entry.LoadAtlass();
    // Must follow LoadAtlass, as the faces are taken from the asset that it loads.
    font.faces = entry.asset->faces;
}

} // namespace

ENGINE_TYPE(TextStyleFontAsset, TextStyleBase);

void TextStyleFontAsset::Describe(TypeBuilder<TextStyleFontAsset>& type)
{
    ENGINE_REQUIRED(type, fontAsset);
    ENGINE_FIELDS(type, material, usefallback, fallbackFontAsset, fallbackMaterial, _editorMaterial);
}

void TextStyleFontAsset::ApplyStyle(Text& text)
{
    // A fallback font needs faces of its own: the entry that could supply them comes from the same
    // bundle "settings" whose absence selects the fallback.
    const bool fallBack = usefallback && !AssetBundlesLoader::Holding("settings");
    const Asset<Font>& font = fallBack ? fallbackFontAsset : fontAsset;
    if (font && font->faces.empty())
        LoadGlyphs(*font);
    if (!font || font->faces.empty())
        return;
    text.SetFont(font);
    if (const Asset<TextStyle>& look = fallBack ? fallbackMaterial : material)
        text.SetStyle(look);
}
