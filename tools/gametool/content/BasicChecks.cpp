#include "engine/assets/Assets.h"
#include "engine/data/Xml.h"
#include "engine/data/Zip.h"
#include "engine/graphics/Sprite.h"
#include "gametool/content/ContentCheck.h"

namespace gametool {
namespace {

using namespace engine;

void CheckRequired(const ContentPlace& place, const FieldInfo& field, const void* value)
{
    if (field.use == FieldUse::Required && field.type->isEmpty(value))
        place.Report("is required but empty");
}

/// Files that the game reads as text have no loader that would notice.
void CheckWellFormed(const ContentPlace&, AssetSource& source, const std::string& fileName)
{
    if (fileName.ends_with(".json"))
        Json::Parse(source.Load<TextAsset>(fileName)->text, fileName);
    else if (fileName.ends_with(".xml"))
        XmlElement::Parse(source.Load<TextAsset>(fileName)->text, fileName);
}

void CheckBundle(const ContentPlace&, AssetSource& source, const std::string& fileName)
{
    if (!fileName.ends_with(".bundle"))
        return;
    AssetSource bundle;
    for (const auto& [path, contents] : ReadZip(source.Load<TextAsset>(fileName)->text, fileName))
        bundle.AddFile(path, [contents] { return contents; });
    CheckContent(bundle);
}

/// Sprites are painted only when they are first drawn, so a broken one would show late.
void CheckPaints(const ContentPlace&, Resource& asset)
{
    if (const auto* sprite = dynamic_cast<const Sprite*>(&asset))
        sprite->Paint(8, 8);
}

const Registered<ContentCheck> checks{
    {.name = "required fields", .field = CheckRequired},
    {.name = "well-formed text", .file = CheckWellFormed},
    {.name = "bundles", .file = CheckBundle},
    {.name = "paintable sprites", .asset = CheckPaints},
};

} // namespace
} // namespace gametool
