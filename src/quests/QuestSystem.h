#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "engine/data/OrderedMap.h"
#include "quests/Quest.h"

class AnimalAreaPack;

/// The story: its chapters and quests.
class QuestSystem : public MonoSingleton<QuestSystem> {
public:
    // Null for an unknown name.
    std::shared_ptr<Chapter> GetCurrentChapter() const { return Chapters.Get(CurrentChaperId); }
    std::shared_ptr<Quest> GetQuestByName(const std::string& name) const { return AllQuests.Get(name); }
    /// Reads the chapters, packs and quests again.
    void Initialize() { Pending(); }
    void UpdateQuestsRelations() { Pending(); }
    /// Brings the quests up to date with a scene that has just loaded.
    void OnSceneLoaded() { Pending(); }

    engine::OrderedMap<std::string, std::shared_ptr<Chapter>> Chapters;
    engine::OrderedMap<std::string, std::shared_ptr<Quest>> AllQuests;
    std::string CurrentChaperId;
    /// The quest packs of the town's animal areas, by the area's key.
    engine::OrderedMap<std::string, std::shared_ptr<AnimalAreaPack>> AnimalAreaPacks;
};
