/*
 * Keeps two things in step with one preset asset: a table from id to template, from which figures
 * are instantiated, and the player's progress records. Loading copies the presets into a list, and
 * the table is filled from that list. Creating a figure looks up the table, reloads the presets
 * once if the id is unknown, and may then swap in a look from the bundle. Refreshing the records
 * reads the kept list without loading it, so a load has to come first.
 */
#include "town/characters/NPCController.h"

#include "content/AssetBundlesLoader.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "match3/screens/helper/Character.h"
#include "ui/animation/UITweenMoveAnimation.h"

#include <algorithm>

ENGINE_TYPE(NPCController, Component);

void NPCController::Describe(TypeBuilder<NPCController>& type)
{
    ENGINE_FIELDS(type, npcStatList, NpcUnlockedList);
    ENGINE_METHODS(type, InitDefaultNPCPrefabLists, RefreshNPCStatList, ChangesAnim);
}

void NPCController::InitDefaultNPCPrefabLists()
{
    NPCPrefabDict.clear();
    for (const NPCPresetSettings::NPCConfigure& preset : LoadNPCRresetSettings())
        NPCPrefabDict[preset.id] = preset.prefab;
}

const std::vector<NPCPresetSettings::NPCConfigure>& NPCController::LoadNPCRresetSettings()
{
    const Asset<NPCPresetSettings> settings = AssetBundlesLoader::GetNPCPresetSettingsAsset("", "NPCPresetSettings");
    // A copy is kept, so the list does not depend on the local asset handle.
    npcConfigureList = settings ? settings->GetNPCConfigureList() : std::vector<NPCPresetSettings::NPCConfigure>();
    // Set even when the asset was missing: it tells that a load was tried, not that presets were
    // found.
    presetsRead = true;
    return npcConfigureList;
}

Ref<Character> NPCController::GetNPCDefaultConfigureByID(int id) const
{
    if (!presetsRead)
        engine::LogError("npcConfigureList 没有赋值");
    // The first match wins here, while the table keeps the last: with two presets of id 3, this
    // reads the first and CreateNPCObjectByID uses the second.
    const auto found = std::ranges::find(npcConfigureList, id, &NPCPresetSettings::NPCConfigure::id);
    if (found == npcConfigureList.end() || !found->prefab)
        return nullptr;
    return found->prefab->GetComponent<Character>();
}

Ref<SceneObject> NPCController::TemplateOf(int id)
{
    // An id listed with an empty prefab counts as known, so it skips the reload and goes straight
    // to the fallback below.
    if (!NPCPrefabDict.contains(id)) {
        engine::LogError("Cant find NPCPrefabDict<T> {0} , initing", id);
        InitDefaultNPCPrefabLists();
    }
    const Ref<SceneObject> found = NPCPrefabDict.Get(id);
    return found ? found : NPCPrefabDict.Get(FallbackNpc);
}

Ref<Character> NPCController::CreateNPCObjectByID(int id)
{
    const Ref<SceneObject> source = TemplateOf(id);
    if (!source)
        return nullptr;
    Ref<Character> helper = engine::Instantiate(source)->GetComponent<Character>();
    if (!helper)
        return nullptr;
    // The component's own ID decides, not the requested one, since a fallback template may have
    // been used. ID 6 keeps its template's figure; 7 goes to the bundle.
    if (helper->ID > LastBuiltInNpc)
        helper = DressFromBundle(helper);
    if (helper)
        helper->ZoomIn();
    return helper;
}

// Callers must go on with the returned component: without the bundle, the one passed in is
// destroyed and another, or null, comes back.
Ref<Character> NPCController::DressFromBundle(Ref<Character> helper)
{
    if (AssetBundlesLoader::Holding(SkeletonBundle)) {
        engine::Log("{} GetBundleNPCPrefab", engine::TypeOf<NPCController>().Name());
        const Ref<SceneObject> model =
            AssetBundlesLoader::GetBundleNPCPrefab("SpinePrefab_" + std::to_string(helper->ID));
        if (model && helper->NpcTween) {
            const Ref<SceneObject> figure = engine::Instantiate(model, helper->NpcTween->Owner());
            figure->SetLocalScale(Vec3(1));
            if (const Ref<engine::Skeleton> graphic = figure->GetComponentInChildren<engine::Skeleton>())
                helper->SetSkeletonGraphic(graphic);
        }
        return helper;
    }
    if (const Ref<GameController> game = GameController::Instance())
        game->TryDownloadUnloadedBundles(SkeletonBundle);
    engine::DestroyImmediately(helper->Owner());
    const Ref<SceneObject> standIn = NPCPrefabDict.Get(StandInNpc);
    return standIn ? engine::Instantiate(standIn)->GetComponent<Character>() : nullptr;
}

void NPCController::RefreshNPCStatList()
{
    engine::Log("RefreshNPCStatList");
    if (npcStatList.empty()) {
        for (const NPCPresetSettings::NPCConfigure& preset : npcConfigureList)
            AddNPCtoStatList(preset.id, preset.availableMatch3Level, 0, false);
    } else {
        NpcUnlockedList.clear();
        for (const NPCPresetSettings::NPCConfigure& preset : npcConfigureList) {
            // Searching afresh for each preset lets a repeated id find the record just added
            // instead of adding another. Existing records keep their stored values, and records
            // without a preset stay.
            const auto found = std::ranges::find(npcStatList, preset.id, &NPCStats::ID);
            if (found == npcStatList.end())
                AddNPCtoStatList(preset.id, preset.availableMatch3Level, 0, false);
            else if (found->Unlocked)
                NpcUnlockedList.push_back(preset.id);
        }
    }
    // False sorts before true, so (locked, 3), (unlocked, 0), (locked, 1) becomes (locked, 1),
    // (locked, 3), (unlocked, 0). Ties keep their order.
    std::ranges::stable_sort(npcStatList, [](const NPCStats& a, const NPCStats& b) {
        return std::pair(a.Unlocked, a.Collected) < std::pair(b.Unlocked, b.Collected);
    });
}

NPCController::NPCStats& NPCController::AddNPCtoStatList(int id, int availableMatch3Level, int collected, bool unlocked)
{
    // The returned reference lasts only until the list grows again or is sorted.
    return npcStatList.emplace_back(NPCStats{.ID = id,
                                             .Collected = collected,
                                             .AvailableMatch3Level = availableMatch3Level,
                                             .Level = 1,
                                             .Unlocked = unlocked});
}

bool NPCController::IsNPCUnlocked(int id) const
{
    const NPCStats* record = GetNPCStatByID(id);
    return record && record->Unlocked;
}

const NPCController::NPCStats* NPCController::GetNPCStatByID(int id) const
{
    const auto found = std::ranges::find(npcStatList, id, &NPCStats::ID);
    return found == npcStatList.end() ? nullptr : &*found;
}

Routine NPCController::Wait()
{
    co_await engine::Seconds(1);
}
