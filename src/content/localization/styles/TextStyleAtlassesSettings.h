#pragma once

#include "core/Basics.h"
#include "core/LanguageCode.h"
#include "engine/text/TextStyle.h"
#include <map>

/// Where the glyphs of a language's font come from, for a font that is shipped without them: another font asset,
/// whose faces it takes over.
struct TextStyleAtlass {
    static void Describe(TypeBuilder<TextStyleAtlass>& type);

    /// From `atlassBundle` if that is loaded, else from the built-in content.
    void LoadAtlass() const;

    LanguageCode code = LanguageCode::N;
    Asset<engine::Font> asset;
    std::string atlassPath;
    std::string atlassBundle;
    std::string atlassName;
};

/// The fonts whose glyphs are loaded on demand.
class TextStyleAtlassesSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<TextStyleAtlassesSettings>& type);

    /// Null until the bundle "settings" is loaded.
    static Asset<TextStyleAtlassesSettings> FromSettingsBundle();
    static bool NeedToLoadAtlasses(LanguageCode code);
    static void TryLoadAtlasses(LanguageCode code);

    /// The current language's entry, or an empty one.
    TextStyleAtlass CurrentAtlass() const;
    bool CheckToLoadAtlasses(LanguageCode code) const { return Find(code) != nullptr; }
    void LoadAtlasses(LanguageCode code) const;
    /// A copy of a look for authors to try things on; the same one each time.
    Asset<engine::TextStyle> GetEditorMaterial(const Asset<engine::TextStyle>& material);

    std::vector<TextStyleAtlass> atlasses;

private:
    const TextStyleAtlass* Find(LanguageCode code) const;

    std::map<Asset<engine::TextStyle>, Asset<engine::TextStyle>> _editorMaterials;
};
