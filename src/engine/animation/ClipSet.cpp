/*
 * Holds clips under unique names and fills such a set from JSON or from `.clips` files. Reading a
 * set clears it and passes the value to AddEntry, which sorts out the allowed forms and brings
 * each clip to Add. A loaded file is itself a resource with a set inside, so single clips can be
 * found in it by name.
 */
#include "engine/animation/ClipSet.h"

#include "engine/reflect/Codec.h"

namespace engine {
namespace {

/// The contents of a `.clips` file.
struct ClipFile : Resource {
    Asset<Resource> Member(std::string_view name) override { return clips.Find(name); }
    std::vector<std::string> MemberNames() const override { return clips.Names(); }

    ClipSet clips;
};

void AddRecord(ClipSet& set, const Json& json, ReadContext& context)
{
    if (!codecs::ExpectObject(json, context))
        return;
    for (const auto& [name, clip] : json.Members()) {
        // The scope ties problems found in this clip to its name.
        const ReadContext::Scope scope(context, name);
        set.Add(Clip::Read(name, clip, context));
    }
}

Asset<Resource> LoadClipFile(const AssetFile& source)
{
    const auto file = std::make_shared<ClipFile>();
    AssetReadContext context(source.fileName);
    AddRecord(file->clips, Json::Parse(source.bytes, source.fileName), context);
    return file;
}

// Both kinds share one loader, so the same file can be asked for as a whole or for one of its
// clips.
const AssetLoader fileLoader(AssetKind::Of<ClipFile>(), {".clips"}, LoadClipFile);
const AssetLoader clipLoader(AssetKind::Of<Clip>(), {".clips"}, LoadClipFile);

template <class T>
Asset<T> LoadNamed(const Json& path, ReadContext& context)
{
    // The unchecked cast relies on the read being made for exactly the kind of T.
    return std::static_pointer_cast<T>(codecs::ReadAsset(AssetKind::Of<T>(), path, context));
}

// Takes an array of entries, nested to any depth, a record of clips written in place, or a path:
// "a.clips#Run" adds one clip, "a.clips" adds all in the file.
void AddEntry(ClipSet& set, const Json& json, ReadContext& context)
{
    if (json.IsArray()) {
        for (const Json& item : json.Items())
            AddEntry(set, item, context);
    } else if (!json.IsString()) {
        AddRecord(set, json, context);
    } else if (json.AsString().find('#') != std::string::npos) {
        set.Add(LoadNamed<Clip>(json, context));
    } else if (const auto file = LoadNamed<ClipFile>(json, context)) {
        for (const Asset<Clip>& clip : file->clips.All())
            set.Add(clip);
    }
}

} // namespace

Asset<Clip> ClipSet::Find(std::string_view name) const
{
    const auto found = std::ranges::find(clips, name, &Clip::Name);
    return found == clips.end() ? nullptr : *found;
}

std::vector<std::string> ClipSet::Names() const
{
    std::vector<std::string> names;
    for (const Asset<Clip>& clip : clips)
        names.push_back(clip->Name());
    return names;
}

float ClipSet::Length(std::string_view name) const
{
    const Asset<Clip> clip = Find(name);
    return clip ? clip->length : 0;
}

void ClipSet::Add(Asset<Clip> clip)
{
    if (!clip)
        return;
    // A later clip replaces an earlier one of the same name and goes to the end. If the name is
    // new, Find gives null, which matches nothing because null clips are turned away above.
    std::erase(clips, Find(clip->Name()));
    clips.push_back(std::move(clip));
}

void Codec<ClipSet>::Read(ClipSet& set, const Json& json, ReadContext& context)
{
    set = {};
    AddEntry(set, json, context);
}

Json Codec<ClipSet>::Write(const ClipSet&)
{
    return {};
}

} // namespace engine
