/*
 * Checks text keys, English text files, window templates and window animations while the content
 * is walked. The functions are tied to hooks for a file, a field, an asset or a component in the
 * table at the end, and they report through the place they are handed. Content that a check does
 * not concern makes it return without a word. What is carried from one call to the next is the
 * table of texts already seen, which lets files be compared with each other.
 */
#include "content/localization/Language.h"
#include "engine/assets/Template.h"
#include "engine/data/Xml.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/tween/TweenPlayer.h"
#include "gametool/content/ContentCheck.h"
#include "gametool/gallery/Gallery.h"
#include "ui/animation/UITweenWindowAnimation.h"
#include "ui/windows/UIBaseWindow.h"

namespace gametool {
namespace {

using namespace engine;

void CheckTextKey(const ContentPlace& place, const FieldInfo& field, const void* value)
{
    if (field.use != FieldUse::TextKey)
        return;
    // Writing the value through its own type gives JSON whatever the field's C++ type is, so a
    // single key and a list of keys share the loop below; a single one becomes a list of one.
    const Json keys = field.type->write(value);
    for (const Json& key : keys.IsString() ? std::vector{keys} : keys.Items()) {
        // An empty key asks for no text, so it is no fault.
        if (key.AsString().empty() || Language::Has(key.AsString()))
            continue;
        // Without a table of texts no key has one, and the check of the language's settings names the fault.
        if (Language::Get(key.AsString()).empty())
            return;
        place.Report(fmt::format("there is no text for \"{}\"", key.AsString()));
    }
}

/// The English table is merged from many files, where the later text would silently win.
void CheckOneTextForEachKey(const ContentPlace& place, AssetSource& source, const std::string& fileName)
{
    if (!fileName.ends_with(".xml") || (!fileName.starts_with("texts/en/") && !fileName.starts_with("lang_en/")))
        return;
    // Static, because each call sees one file only and the comparison must span all of them. The
    // first file to give a key sets the text that later ones are held to.
    static std::map<std::string, std::pair<std::string, std::string>> seen;
    const XmlElement root = XmlElement::Parse(source.Load<TextAsset>(fileName)->text, fileName);
    for (const XmlElement* entry : root.FindAll("entry")) {
        // The key is the value of the entry's first attribute, whatever that attribute is called.
        const std::string& key = entry->attributes.at(0).second;
        // An existing entry is left as it is by try_emplace. If one file says "Hi" and a later one
        // "Hello" for the same key, the pair still holds "Hi" and the first file, so the later
        // file is reported. A new key is compared with itself and passes, as does a repeat of the
        // same text.
        const auto& [text, file] = seen.try_emplace(key, entry->text, fileName).first->second;
        if (text != entry->text)
            place.Report(fmt::format("\"{}\" has another text in {}", key, file));
    }
}

void CheckCatalogueWindow(const ContentPlace& place, Resource& asset)
{
    auto* source = dynamic_cast<Template*>(&asset);
    if (!source || !asset.AssetPath().starts_with("windows/") || !source->Root())
        return;
    const Ref<UIBaseWindow> window = source->Root()->GetComponent<UIBaseWindow>();
    if (!window)
        return;
    // The slash makes the whole last part of the path count: for the nameId "Shop", windows/Shop
    // passes and windows/BigShop does not.
    if (!asset.AssetPath().ends_with("/" + window->nameId))
        place.Report(fmt::format("the catalogue looks for this window in a file {}.mould", window->nameId));
    // The sample is looked up by nameId and not by the file's path, so a renamed window needs its
    // gallery entry renamed too.
    if (!Registered<GalleryEntry>::Find("windows/" + window->nameId))
        place.Report("this window has no sample in the gallery");
}

void CheckWindowComesToRest(const ContentPlace& place, Component& component)
{
    const auto* animation = dynamic_cast<UITweenWindowAnimation*>(&component);
    if (!animation)
        return;
    // An empty target yields an empty list, which skips it without a null access.
    for (const Ref<SceneObject>& target : animation->goTargets)
        for (const Ref<TweenPlayer>& player :
             target ? target->GetComponents<TweenPlayer>() : std::vector<Ref<TweenPlayer>>())
            if (player->IsEndless())
                place.Report(
                    fmt::format("the endless tween on {} keeps the window from coming to rest", target->Name()));
}

const Registered<ContentCheck> checks{
    {.name = "texts", .file = CheckOneTextForEachKey, .field = CheckTextKey},
    {.name = "windows", .asset = CheckCatalogueWindow, .component = CheckWindowComesToRest},
};

} // namespace
} // namespace gametool
