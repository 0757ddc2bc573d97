#pragma once

#include "core/MonoSingleton.h"
#include "engine/data/OrderedMap.h"
#include "player/save/sections/NPCData.h"
#include "town/characters/NPCPresetSettings.h"

class Character;

/// Knows the helpers that stand beside the board: their templates, from which level each is available, and the
/// player's progress with each. It makes the helper's figure for a level.
class NPCController : public MonoSingleton<NPCController> {
public:
    using NPCStats = NPCData::NPCStats;

    /// Helpers above this id take their figure from the skeleton bundle.
    static constexpr int LastBuiltInNpc = 6;
    /// Used for an id without a template.
    static constexpr int FallbackNpc = 5;
    /// Stands in for a helper whose bundle is not there yet.
    static constexpr int StandInNpc = 2;
    static constexpr char SkeletonBundle[] = "npcspine";

    static void Describe(TypeBuilder<NPCController>& type);

    void Init() override { InitDefaultNPCPrefabLists(); }

    /// Reads the presets again and maps each id to its template; a later preset of an id wins.
    void InitDefaultNPCPrefabLists();
    /// The presets, kept; empty when their asset is missing.
    const std::vector<NPCPresetSettings::NPCConfigure>& LoadNPCRresetSettings();
    /// The in-level component of the first preset's template of that id, or none.
    Ref<Character> GetNPCDefaultConfigureByID(int id) const;
    /// A new figure of the helper, playing its entrance.
    Ref<Character> CreateNPCObjectByID(int id);
    /// A new instance of the helper's template, as its component of type T.
    template <class T>
    Ref<T> CreateNPCObjectByID(int id);
    /// Brings the records up to date with the presets, and orders them locked first, then by how many are collected.
    void RefreshNPCStatList();
    NPCStats& AddNPCtoStatList(int id, int availableMatch3Level, int collected, bool unlocked);
    bool IsNPCUnlocked(int id) const;
    /// The first record of that id, or null.
    const NPCStats* GetNPCStatByID(int id) const;
    Routine Wait();
    void ChangesAnim() {}

    engine::OrderedMap<int, Ref<SceneObject>> NPCPrefabDict;
    std::vector<NPCPresetSettings::NPCConfigure> npcConfigureList;
    /// The records that the save keeps.
    std::vector<NPCStats> npcStatList;
    /// Unlocked helpers, in the presets' order.
    std::vector<int> NpcUnlockedList;

private:
    /// The template of an id, rebuilding the table once for an unknown one; the fallback's when still unknown.
    Ref<SceneObject> TemplateOf(int id);
    /// Gives a newer helper its figure from the bundle, or the stand-in's figure while the bundle is missing.
    Ref<Character> DressFromBundle(Ref<Character> helper);

    bool presetsRead = false;
};

template <class T>
Ref<T> NPCController::CreateNPCObjectByID(int id)
{
    const Ref<SceneObject> source = TemplateOf(id);
    return source ? engine::Instantiate(source)->GetComponent<T>() : nullptr;
}
