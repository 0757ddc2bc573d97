#pragma once

#include "core/MonoSingleton.h"
#include "engine/assets/Assets.h"
#include "engine/data/OrderedMap.h"
#include "quests/AnimalAreaPack.h"
#include "quests/Quest.h"
#include "quests/QuestPack.h"

class EventPackSettings;

/// A part of the main story that plays in one town location, told over days.
struct Chapter {
    /// A chapter read from its element, its days numbered from 1.
    static std::shared_ptr<Chapter> ReadXml(const engine::XmlElement& element);

    /// Null when there is no current day.
    std::shared_ptr<Day> GetCurrentDay() const;
    /// The current day's quests that start by themselves start.
    void RunZeroQuests();
    /// Ticks the current day's timers.
    void Update();
    /// On to the next day, or, after the last one, to the next chapter.
    void NextDay();

    /// The town location where it plays.
    int LocationIndex = 0;
    /// 0 while the chapter has no day.
    int CurrentDayId = 0;
    std::string Id;
    engine::OrderedMap<int, std::shared_ptr<Day>> Days;
    /// Its place among all chapters, from 1.
    int No = 0;
};

/// The town story: the chapters of the main story with their days, the event packs and the animal areas' quests, all
/// read from the quests XML of the settings. It knows the current chapter and day, starts the quests that start by
/// themselves and hands its progress to the save.
class QuestSystem : public MonoSingleton<QuestSystem> {
public:
    QuestSystem();

    /// Builds the whole story anew, every quest locked, and links it.
    void Initialize();
    /// Reads the quests XML and links what it holds; false when it is missing or holds no chapter.
    bool ReadXml();
    /// Reads a quests document; what `ReadXml` does with the text of the asset.
    bool ReadXml(const std::string& document, const std::string& fileName = "SettingsBundles/quests.xml");
    void CollectAllQuests();
    void CollectAllQuestGroups();
    /// Counts for each quest the entries that name it, and makes those that nobody names available.
    void UpdateQuestsRelations();

    /// Null for an unknown id.
    std::shared_ptr<Chapter> GetCurrentChapter() const { return Chapters.Get(CurrentChaperId); }
    void RunZeroQuests();
    /// Moves on to the chapter numbered after the current one; false when there is none.
    bool NextChapter();
    /// Null for an unknown name.
    std::shared_ptr<Quest> GetQuestByName(const std::string& name) const;
    std::shared_ptr<AnimalAreaPack> GetAnimalAreaPack(const std::string& key) const { return AnimalAreaPacks.Get(key); }
    std::vector<std::shared_ptr<EventPack>> GetCurrentEventPacks() const;
    /// The town scene is the active scene again: the open event packs start their quests that start by themselves.
    void UpdateFromLoadScene();
    void SaveProgress();

    void Update() override;

    engine::OrderedMap<std::string, std::shared_ptr<Chapter>> Chapters;
    engine::OrderedMap<std::string, std::shared_ptr<EventPack>> EventPacks;
    engine::OrderedMap<std::string, std::shared_ptr<AnimalAreaPack>> AnimalAreaPacks;
    engine::OrderedMap<std::string, std::shared_ptr<Quest>> AllQuests;
    engine::OrderedMap<std::string, std::shared_ptr<QuestGroup>> AllQuestGroups;
    std::string CurrentChaperId;
    /// Where the event packs' conditions come from.
    engine::Asset<EventPackSettings> eventSettings;

private:
    void ReadPacks(const engine::XmlElement& element, int& chapterNumber);
};
