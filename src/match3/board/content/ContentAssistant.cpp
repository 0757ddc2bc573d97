/*
 * Clones board objects from templates looked up by name. `OnCreate` fills the `content` map from
 * the scene's list, and the `GetItem` calls go through `Clone`, which asks that map first and
 * falls back on `LoadOnDemand`. What the fallback finds joins the map, so the slow search is made
 * once for a name that exists.
 */
#include "match3/board/content/ContentAssistant.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "match3/board/content/ChipIndexDataBase.h"

namespace Match3Engine {

using engine::Log;

ENGINE_TYPE(ContentAssistant, Component);

void ContentAssistant::ContentAssistantItem::Describe(TypeBuilder<ContentAssistantItem>& type)
{
    ENGINE_REQUIRED(type, item);
}
void ContentAssistant::Describe(TypeBuilder<ContentAssistant>& type)
{
    ENGINE_FIELDS(type, cItems);
}

void ContentAssistant::OnCreate()
{
    main = this;
    content.clear();
    // `emplace` leaves an existing entry alone and reports false, so two listed templates of the
    // same name stop the setup instead of one hiding the other.
    for (const auto& [item] : cItems)
        if (!content.emplace(item->Name(), item).second)
            throw engine::Error("the template \"{}\" is listed twice", item->Name());
}

Ref<SceneObject> ContentAssistant::GetItem(const std::string& key)
{
    return Clone(key, std::nullopt, false);
}
Ref<SceneObject> ContentAssistant::GetItem(const std::string& key, Vec3 position)
{
    return Clone(key, position, false);
}

Ref<SceneObject> ContentAssistant::GetItem(const std::string& key, Vec3 position, Quat rotation)
{
    const Ref<SceneObject> item = GetItem(key, position);
    // An unknown key has given an empty reference, which is passed on as it is.
    if (item)
        item->SetWorldRotation(rotation);
    return item;
}

Ref<SceneObject> ContentAssistant::Clone(const std::string& key, std::optional<Vec3> position, bool typed)
{
    const auto known = content.find(key);
    const Ref<SceneObject> source = known != content.end() ? known->second : LoadOnDemand(key, typed);
    if (!source)
        return {};
    const Ref<SceneObject> item = engine::Instantiate(source);
    if (position) {
        zObj = item;
        item->SetWorldPosition(*position);
    }
    return item;
}

Ref<SceneObject> ContentAssistant::LoadOnDemand(const std::string& key, bool typed)
{
    // `typed` changes only the wording of the log.
    typed ? Log("Cant find item<T> {0} , initing", key) : Log("Cant find item {0} , initing 动态初始化 会卡顿", key);
    const Ref<SceneObject> source = ResourceManager::GetChipIndexSettings()->getMouldByName(key);
    if (source) {
        Log("citem: this.content.Add(_name:{0}, cItem.name:{1});", key, source->Name());
        // Stored under the requested key, whatever the template's own name. A failed search stores
        // nothing, so it is repeated on the next request.
        content[key] = source;
    }
    return source;
}

} // namespace Match3Engine
