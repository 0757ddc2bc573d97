/*
 * Gathers the templates that may serve a requested name, then picks the first whose window id or
 * object name is exactly that name. Listed entries precede those read from files, so a listed one
 * wins.
 */
#include "ui/windows/PopupsPrefabSettings.h"

#include "engine/assets/Template.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "ui/windows/UIBaseWindow.h"

using namespace engine;

ENGINE_TYPE(PopupsPrefabSettings, Resource);

void PrefabData::Describe(TypeBuilder<PrefabData>& type)
{
    ENGINE_FIELDS(type, level, prefab);
}

void PopupsPrefabSettings::Describe(TypeBuilder<PopupsPrefabSettings>& type)
{
    ENGINE_FIELDS(type, PefablistWithLevelIn, folder);
}

std::vector<PrefabData> PopupsPrefabSettings::CandidatesFor(const std::string& name,
                                                            std::vector<std::string>* unreadable) const
{
    std::vector<PrefabData> candidates = PefablistWithLevelIn;
    const std::string start = ToLower(folder) + "/";
    // The leading slash makes the whole file name count: "Shop" gives "/shop.mould", which matches
    // a file in any subfolder but not "myshop.mould".
    const std::string end = "/" + ToLower(name) + ".mould";
    for (const std::string& file : Assets::BuiltIn().FileNames()) {
        if (!file.starts_with(start) || !ToLower(file).ends_with(end))
            continue;
        // A damaged file throws the first time, and is empty from then on.
        Asset<Template> source;
        Ref<SceneObject> prefab;
        const bool read = Guarded([&] {
            if ((source = Assets::Load<Template>(file)))
                prefab = source->Root();
        });
        // A file that was read but has no root object goes in with an empty prefab and is dropped
        // below, not reported as unreadable.
        if (read && source)
            candidates.push_back({.prefab = prefab});
        else if (unreadable)
            unreadable->push_back(file);
    }
    // Listed entries may be blank too; both callers use the prefab without testing it.
    std::erase_if(candidates, [](const PrefabData& entry) { return !entry.prefab; });
    return candidates;
}

std::optional<PrefabData> PopupsPrefabSettings::FindWindow(const std::string& nameId,
                                                           std::vector<std::string>* unreadable) const
{
    // File names were matched without regard to case, so the window's own id decides here, case
    // included.
    for (const PrefabData& entry : CandidatesFor(nameId, unreadable))
        if (const Ref<UIBaseWindow> window = entry.prefab->GetComponent<UIBaseWindow>();
            window && window->nameId == nameId)
            return entry;
    return std::nullopt;
}

Ref<SceneObject> PopupsPrefabSettings::getPrefabByName(const std::string& pName) const
{
    const auto logSearch = [&] { Log("exception 原因可能是 PopupsPrefabDataBase 配置文件有空白值 pName = {}", pName); };
    logSearch();
    for (const PrefabData& entry : CandidatesFor(pName))
        if (entry.prefab->Name() == pName)
            return entry.prefab;
    logSearch();
    return {};
}
