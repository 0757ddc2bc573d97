#include "engine/data/KeyValueStore.h"

#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::string path;
    std::map<std::string, Value> values;
    bool changed = false;
};

// The file has a line for each key: "type key value", with key and value percent-encoded, and ends with a line "end
// N" that counts them, so that a file cut at the end of one of its lines is not taken for whole. A damaged line costs
// only its own value.
constexpr std::string_view TypeNames[] = {"int", "float", "text"};
constexpr std::string_view EndWord = "end";

std::optional<Value> ReadValue(std::string_view type, const std::string& text)
{
    if (type == TypeNames[0])
        return TryParseInt(text);
    if (type == TypeNames[1])
        return TryParseFloat(text);
    return type == TypeNames[2] ? std::optional<Value>(text) : std::nullopt;
}

/// The copy of the file that the last save left, which stands in for what the file itself has lost.
std::string LastGoodPath(const std::string& path)
{
    return Files::FolderOf(path) + "/settings.lastgood.txt";
}

/// The values of a file's lines; `whole` tells whether every line was read and the count that ends the file matches
/// them. Every line is written with its end, so a last line without one was cut short and its value is not taken.
std::map<std::string, Value> ReadValues(const std::string& path, bool& whole)
{
    std::map<std::string, Value> values;
    std::string text = Files::Read(path).value_or("");
    whole = !text.empty() && text.back() == '\n';
    if (!whole)
        text.erase(text.empty() ? 0 : text.find_last_of('\n') + 1);
    bool counted = false;
    int lines = 0;
    for (const std::string& line : Split(text, '\n')) {
        const auto words = Split(line, ' ');
        if (counted) {
            whole &= line.empty();
        } else if (words.size() == 2 && words[0] == EndWord) {
            counted = TryParseInt(words[1]) == lines;
            whole &= counted;
        } else if (const auto value = words.size() == 3 ? ReadValue(words[0], UnescapeUrl(words[2])) : std::nullopt) {
            values[UnescapeUrl(words[1])] = *value;
            ++lines;
        } else {
            whole &= line.empty();
        }
    }
    // A file from before the count, or one cut after a line, lacks it: what it lacks comes from the copy.
    whole &= counted;
    return values;
}

Store ReadStore(const std::string& path)
{
    Store store{path};
    bool whole = false;
    store.values = ReadValues(path, whole);
    if (whole)
        return store;
    // A file that is gone, empty or damaged would cost the player's login with the rest: what it lacks comes from the
    // copy, and the next save writes it whole again.
    bool copyWhole = false;
    int taken = 0;
    for (auto& [key, value] : ReadValues(LastGoodPath(path), copyWhole))
        taken += store.values.try_emplace(key, std::move(value)).second;
    if (taken > 0)
        LogError("The settings file lacked {} values, which its last good copy gave", taken);
    // The next save writes whole again what is held.
    store.changed = !store.values.empty();
    return store;
}

Store& LastUsed()
{
    static Store store;
    return store;
}

Store& Current()
{
    Store& store = LastUsed();
    if (const std::string path = DataFolder() + "/settings.txt"; path != store.path)
        store = ReadStore(path);
    return store;
}

template <class T>
T Get(const std::string& key, const T& fallback)
{
    const auto& values = Current().values;
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, Value value)
{
    Store& store = Current();
    const auto [entry, added] = store.values.try_emplace(key);
    store.changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void SaveAtShutdown()
{
    if (const FileResult result = LastUsed().changed ? KeyValueStore::Save() : FileResult(); !result)
        LogError("{}", result.error);
}

const FrameHook shutdownHook(Phase::Shutdown, SaveAtShutdown);

} // namespace

int KeyValueStore::GetInt(const std::string& key, int fallback)
{
    return Get(key, fallback);
}

float KeyValueStore::GetFloat(const std::string& key, float fallback)
{
    return Get(key, fallback);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback)
{
    return Get(key, fallback);
}

void KeyValueStore::SetInt(const std::string& key, int value)
{
    Set(key, value);
}

void KeyValueStore::SetFloat(const std::string& key, float value)
{
    Set(key, value);
}

void KeyValueStore::SetString(const std::string& key, std::string value)
{
    Set(key, std::move(value));
}

bool KeyValueStore::HasKey(const std::string& key)
{
    return Current().values.contains(key);
}

void KeyValueStore::DeleteKey(const std::string& key)
{
    Store& store = Current();
    store.changed |= store.values.erase(key) > 0;
}

void KeyValueStore::DeleteAll()
{
    Store& store = Current();
    store.values.clear();
    store.changed = true;
    // The copy goes first: the empty file that the next save writes reads as a lost one, which the copy would fill.
    if (const FileResult deleted = Files::Delete(LastGoodPath(store.path)); !deleted)
        LogError("The last good settings are not deleted: {}", deleted.error);
}

FileResult KeyValueStore::Save()
{
    Store& store = Current();
    if (!store.changed)
        return {};
    std::string contents;
    for (const auto& [key, value] : store.values) {
        const std::string text = std::visit([](const auto& held) { return ToString(held); }, value);
        contents += fmt::format("{} {} {}\n", TypeNames[value.index()], EscapeUrl(key), EscapeUrl(text));
    }
    contents += fmt::format("{} {}\n", EndWord, store.values.size());
    FileResult result = Files::Write(store.path, contents, FileAccess::OwnerOnly);
    store.changed = !result;
    // Only a file that reads back as it was written becomes the copy.
    if (result && Files::Read(store.path) == contents)
        if (const FileResult kept = Files::Write(LastGoodPath(store.path), contents, FileAccess::OwnerOnly); !kept)
            LogError("The last good settings are not kept: {}", kept.error);
    return result;
}

void KeyValueStore::Reload()
{
    Store& store = Current();
    store = ReadStore(store.path);
}

} // namespace engine
