// Reads `.skeleton` files; docs/formats/skeletons.md describes them.

#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Codec.h"

namespace engine {

namespace {

using Property = SkeletonAnimation::Property;

// Fade time in seconds when neither the file nor the animation gives a "mix".
constexpr float DefaultMix = 0.12f;
// Bounds chains of "extends" between files and between animations, so that a cycle ends in an
// error and not in endless recursion.
constexpr int MostAncestors = 16;
constexpr std::string_view SkinMark = "{skin}";

const std::map<std::string, Property, std::less<>> Properties = {
    {"x", Property::X},         {"y", Property::Y},           {"rotation", Property::Rotation},
    {"scale", Property::Scale}, {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY},
    {"alpha", Property::Alpha}, {"color", Property::Color},   {"sprite", Property::Sprite}};

// Puts the skin's name in place of the first mark: "hat-{skin}" becomes "hat-red" for the skin
// red. Text without a mark comes back unchanged.
std::string WithSkin(std::string text, const std::string& skin)
{
    if (const size_t mark = text.find(SkinMark); mark != std::string::npos)
        text.replace(mark, SkinMark.size(), skin);
    return text;
}

/// Objects merge key by key; anything else is replaced.
Json Merged(Json base, const Json& changes)
{
    if (!base.IsObject() || !changes.IsObject())
        return changes;
    // Laying {"arm": {"x": 3}} over {"arm": {"x": 1, "y": 2}} gives {"arm": {"x": 3, "y": 2}}. A
    // list of keys is not an object, so it replaces the earlier list whole.
    for (const auto& [key, value] : changes.Members())
        base.Set(key, Merged(base[key], value));
    return base;
}

// Turns a misspelt key into an error; otherwise it would be ignored silently.
void ExpectKeys(const Json& json, std::initializer_list<std::string_view> known)
{
    if (!json.IsObject())
        throw Error("an object is expected");
    for (const Json::Member& member : json.Members())
        if (std::ranges::find(known, member.key) == known.end())
            throw Error("unknown key '{}'", member.key);
}

/// Calls `read` for each member of an object, and names the member in any error.
void ForMembers(const Json& json, const std::function<void(const std::string&, const Json&)>& read)
{
    for (const auto& [key, value] : json.Members()) {
        try {
            read(key, value);
        } catch (const std::exception& error) {
            // Nested calls build up a path, such as "run: arm.foo: unknown property" for a bad key
            // in the animation run.
            throw Error("{}: {}", key, error.what());
        }
    }
}

template <class T>
void ReadIfPresent(T& value, const Json& json)
{
    // A missing key leaves the value as it was, so the defaults of the structs hold.
    if (!json.IsNull())
        ReadJson(value, json);
}

/// The JSON of a file laid over that of the files it extends.
Json ReadWithAncestors(std::string_view text, const std::string& fileName, int depth)
{
    Json json = Json::Parse(text, fileName);
    ExpectKeys(json, {"extends", "sprites", "mix", "bones", "skins", "animations"});
    const AssetReadContext context(fileName);
    // The sprite prefix is resolved before merging, while it is still known which file wrote it;
    // an heir may lie in another folder.
    if (json.Has("sprites"))
        json.Set("sprites", context.ResolveAssetPath(json["sprites"].AsString()));
    if (!json.Has("extends"))
        return json;
    const std::string baseName = context.ResolveAssetPath(json["extends"].AsString()) + ".skeleton";
    const Asset<TextAsset> base = Assets::Load<TextAsset>(baseName);
    if (!base || depth > MostAncestors)
        throw Error("cannot extend '{}'", baseName);
    // The base is read first, with its own ancestors, and this file's values go on top, so the
    // nearest file wins.
    return Merged(ReadWithAncestors(base->text, baseName, depth + 1), json);
}

std::vector<SkeletonAnimation::Cue> ReadCues(const Json& json)
{
    // A single cue may stand without a list around it.
    const std::vector<Json> items = json.IsArray() ? json.Items() : std::vector{json};
    std::vector<SkeletonAnimation::Cue> cues;
    for (const Json& item : items) {
        // A pair is [time, name]. A bare name gets its index divided by the number of items, so
        // four names start at 0, 0.25, 0.5 and 0.75.
        if (item.IsArray())
            cues.push_back({FromJson<float>(item.Items().at(0)), FromJson<std::string>(item.Items().at(1))});
        else
            cues.push_back(
                {static_cast<float>(cues.size()) / static_cast<float>(items.size()), FromJson<std::string>(item)});
    }
    // Playback walks through events with a single index and needs them in order of time. The
    // stable sort keeps the written order of cues at the same moment.
    std::ranges::stable_sort(cues, {}, &SkeletonAnimation::Cue::time);
    return cues;
}

/// The time of the last key of a list of `[seconds, ...]` keys; nothing for keys of another form.
std::optional<float> LastKeyTime(const Json& keys)
{
    // Only the last key is looked at, and its form stands for that of the whole list: [[0, 1],
    // [0.5, 2]] gives 0.5, while [1, 2] gives nothing.
    if (keys.Items().empty() || !keys.Items().back().IsArray())
        return std::nullopt;
    return keys.Items().back().Items().at(0).AsFloat();
}

// Builds the skeleton from the merged JSON. Each stage looks things up in the results of the
// earlier ones, so the order in Read matters: bones, skins, animations and then sprites.
class Reader {
public:
    explicit Reader(Json json) : json(std::move(json)) {}

    Asset<SkeletonData> Read()
    {
        // The root and its slot exist before any bone is read, so that a bone without a "parent"
        // can hang from it and index 0 is the root.
        data->bones.push_back({"root"});
        slots.emplace_back();
        ForMembers(json["bones"], std::bind_front(&Reader::ReadBone, this));
        ForMembers(json["skins"], std::bind_front(&Reader::ReadSkin, this));
        // Keeps the promise that `skins` is never empty: without changes this skin is a plain copy
        // of the slots.
        if (data->skins.empty())
            ReadSkin("default", Json::Object());
        ForMembers(json["animations"], std::bind_front(&Reader::ReadAnimations, this));
        // Sprites come last, since the animations also name pictures, and each skin needs its own
        // version of them.
        for (SkeletonData::Skin& skin : data->skins)
            LoadSprites(skin);
        return data;
    }

private:
    size_t BoneIndex(std::string_view name) const
    {
        const SkeletonData::Bone* bone = data->FindBone(name);
        if (!bone)
            throw Error("unknown bone '{}'", name);
        // FindBone points into this same vector, so the distance from its start is the index.
        return bone - data->bones.data();
    }

    void ReadBone(const std::string& name, const Json& fields)
    {
        ExpectKeys(fields, {"parent", "at", "rotation", "scale", "alpha", "sprite", "width", "offset", "color",
                            "additive", "z"});
        // An entry called "root" changes the existing root. Any other adds a bone and a slot
        // together, which keeps both lists in step. The parent is looked up before the bone is
        // added, so it must stand earlier in the file.
        if (name != "root") {
            data->bones.push_back({name, BoneIndex(fields["parent"].AsString("root"))});
            slots.push_back({slots.size()});
        }
        // Looked up only after the push, which may have moved the bones in memory.
        SkeletonData::Bone& bone = data->bones[BoneIndex(name)];
        ReadIfPresent(bone.position, fields["at"]);
        ReadIfPresent(bone.rotation, fields["rotation"]);
        ReadIfPresent(bone.scale, fields["scale"]);
        ReadIfPresent(bone.alpha, fields["alpha"]);
        SkeletonData::Slot& slot = slots[BoneIndex(name)];
        ReadIfPresent(slot.picture, fields["sprite"]);
        ReadIfPresent(slot.width, fields["width"]);
        ReadIfPresent(slot.offset, fields["offset"]);
        ReadIfPresent(slot.color, fields["color"]);
        ReadIfPresent(slot.additive, fields["additive"]);
        ReadIfPresent(slot.z, fields["z"]);
    }

    void ReadSkin(const std::string& name, const Json& changes)
    {
        // Works on a copy, so one skin's changes do not reach the next. Until the sort below, a
        // slot's index is that of its bone.
        SkeletonData::Skin skin{name, slots};
        ForMembers(changes, [&](const std::string& bone, const Json& change) {
            SkeletonData::Slot& slot = skin.slots[BoneIndex(bone)];
            // Text that begins with '#' is a colour and other text is a picture; a list such as
            // ["#ff0000", "hat"] sets both.
            for (const Json& item : change.IsArray() ? change.Items() : std::vector{change}) {
                if (item.AsString().starts_with('#'))
                    ReadJson(slot.color, item);
                else
                    ReadJson(slot.picture, item);
            }
        });
        // Sorted only after the changes, which find slots by bone index. Slots with equal z stay
        // in bone order; from here on only Slot::bone tells where a slot belongs.
        std::ranges::stable_sort(skin.slots, {}, &SkeletonData::Slot::z);
        data->skins.push_back(std::move(skin));
    }

    // Resolves an entry against the animation it extends. An entry that is plain text is another
    // name for that animation. Bases are looked up in the raw JSON, so one may stand later in the
    // file than its heirs.
    Json WithBaseAnimation(const Json& entry, int depth) const
    {
        if (!entry.IsString() && !entry.Has("extends"))
            return entry;
        const std::string baseName = (entry.IsString() ? entry : entry["extends"]).AsString();
        if (!json["animations"].Has(baseName) || depth > MostAncestors)
            throw Error("cannot extend '{}'", baseName);
        const Json base = WithBaseAnimation(json["animations"][baseName], depth + 1);
        return entry.IsString() ? base : Merged(base, entry);
    }

    void ReadAnimations(const std::string& name, const Json& entry)
    {
        SkeletonAnimation animation = ReadAnimation(WithBaseAnimation(entry, 0));
        // A name with the mark yields one animation for each skin: "idle-{skin}" with the skins
        // red and blue gives "idle-red" and "idle-blue", each bound to its skin.
        if (name.find(SkinMark) == std::string::npos) {
            animation.name = name;
            data->animations.push_back(std::move(animation));
            return;
        }
        for (const SkeletonData::Skin& skin : data->skins) {
            animation.name = WithSkin(name, skin.name);
            animation.skin = skin.name;
            data->animations.push_back(animation);
        }
    }

    SkeletonAnimation ReadAnimation(const Json& fields) const
    {
        SkeletonAnimation animation;
        animation.mix = json["mix"].AsFloat(DefaultMix);
        float lastKey = 0;
        ForMembers(fields, [&](const std::string& key, const Json& value) {
            // The latest time in seconds over all lists, events included, decides the length
            // below.
            lastKey = std::max(lastKey, LastKeyTime(value).value_or(0));
            if (key == "events")
                animation.events = ReadCues(value);
            else if (key == "mix")
                ReadJson(animation.mix, value);
            else if (key == "skin")
                ReadJson(animation.skin, value);
            else if (key != "length" && key != "extends")
                animation.channels.push_back(ReadChannel(key, value));
        });
        // Channels that end at 0.8 and 1.5 seconds make a length of 1.5. If no key has a time
        // above 0, the length is 1 second; an explicit "length" overrides either.
        animation.length = lastKey > 0 ? lastKey : 1;
        ReadIfPresent(animation.length, fields["length"]);
        // An empty skin passes, because FindSkin answers it with the first one.
        if (!data->FindSkin(animation.skin))
            throw Error("unknown skin '{}'", animation.skin);
        return animation;
    }

    SkeletonAnimation::Channel ReadChannel(std::string_view key, const Json& keys) const
    {
        // Splits at the last dot, so bone names may hold dots themselves: "arm.left.x" is the
        // property x of the bone "arm.left".
        const size_t dot = key.rfind('.');
        const auto property = dot == std::string_view::npos ? Properties.end() : Properties.find(key.substr(dot + 1));
        if (property == Properties.end())
            throw Error("unknown property");
        // Keys without times in seconds are the ones spread over the whole animation.
        SkeletonAnimation::Channel channel{BoneIndex(key.substr(0, dot)), property->second, !LastKeyTime(keys)};
        if (channel.property == Property::Color)
            channel.colors = Gradient::FromJson(keys);
        else if (channel.property == Property::Sprite)
            channel.pictures = ReadCues(keys);
        else
            channel.curve = Curve::FromJson(keys);
        return channel;
    }

    void LoadSprites(SkeletonData::Skin& skin) const
    {
        const auto load = [&](const std::string& picture) {
            // A name with '/' or '#' is used as it stands; any other gets the "sprites" prefix.
            // The skin mark is filled in after that, so it may stand in the prefix too.
            const bool isWholePath = picture.find_first_of("/#") != std::string::npos;
            const std::string path = WithSkin(isWholePath ? picture : json["sprites"].AsString() + picture, skin.name);
            // Stored under the name as written, not the path, so that the same name leads to a
            // different sprite in each skin. An empty name gets a null entry instead of an error,
            // since a bone need not show a picture.
            skin.sprites[picture] = picture.empty() ? nullptr : Assets::Load<Sprite>(path);
            if (!picture.empty() && !skin.sprites[picture])
                throw Error("missing sprite '{}'", path);
        };
        for (const SkeletonData::Slot& slot : skin.slots)
            load(slot.picture);
        for (const SkeletonAnimation& animation : data->animations)
            for (const SkeletonAnimation::Channel& channel : animation.channels)
                for (const SkeletonAnimation::Cue& cue : channel.pictures)
                    load(cue.name);
    }

    // Kept whole, because base animations and the sprite prefix are looked up in it during
    // reading.
    const Json json;
    const Asset<SkeletonData> data = std::make_shared<SkeletonData>();
    /// One for each bone, before any skin changes them.
    std::vector<SkeletonData::Slot> slots;
};

// Files loaded as assets take the same way through Parse as inline text.
const AssetLoader loader(AssetKind::Of<SkeletonData>(), {".skeleton"},
                         [](const AssetFile& file) { return SkeletonData::Parse(file.bytes, file.fileName); });

} // namespace

Asset<SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& fileName)
{
    return Reader(ReadWithAncestors(text, fileName, 0)).Read();
}

} // namespace engine
