/*
 * Reads the town story from the quests document and moves it forward. ReadPacks walks the element
 * tree and fills the maps of chapters, event packs and animal areas; the collect passes then index
 * their quests and groups by id, and the relations pass opens the quests that no other entry
 * names. That order matters, because relations are looked up through AllQuests. Ticks and
 * self-starting quests go down from the system to the current chapter and its current day, while a
 * chapter that runs out of days calls back up to switch chapters.
 */
#include "quests/QuestSystem.h"

#include "analytics/AnalyticsController.h"
#include "content/AssetBundlesLoader.h"
#include "content/TextFiles.h"
#include "engine/base/Log.h"
#include "engine/data/Xml.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "player/StorageController.h"
#include "quests/EventPackSettings.h"

#include <algorithm>
#include <charconv>

ENGINE_TYPE(QuestSystem, Component);

namespace {

constexpr char QuestsAsset[] = "quests";
constexpr char EventPackSettingsAsset[] = "EventPackSettings";

} // namespace

std::shared_ptr<Chapter> Chapter::ReadXml(const engine::XmlElement& element)
{
    auto chapter = std::make_shared<Chapter>();
    if (const std::string* id = element.FindAttribute("id"))
        chapter->Id = *id;
    // The number must fill the whole attribute: "12" gives 12, while "12a" stops early and " 3"
    // fails on its blank.
    if (const std::string* index = element.FindAttribute("locationindex")) {
        const char* end = index->data() + index->size();
        const auto [last, error] = std::from_chars(index->data(), end, chapter->LocationIndex);
        if (error != std::errc() || last != end) {
            engine::LogWarning("Chapter {}: locationindex \"{}\" is no number", chapter->Id, *index);
            // For "12a" the parser has already stored 12 here, so the field must be put back to 0.
            chapter->LocationIndex = 0;
        }
    }
    for (const engine::XmlElement* dayElement : element.FindAll("day")) {
        const auto day = BaseQuestPack::Create<Day>(*dayElement);
        // Taken before the insertion, so the first day gets 0 + 1 = 1 and the numbers have no
        // gaps. NextDay relies on that when it looks for CurrentDayId + 1.
        day->Id = static_cast<int>(chapter->Days.size()) + 1;
        // Set only after Create has read the day, so the link is still empty while its quests are
        // being read. It is weak because the chapter already owns the day, and two owning links
        // would keep both alive forever.
        day->ParentChapter = chapter;
        chapter->Days[day->Id] = day;
    }
    chapter->CurrentDayId = chapter->Days.empty() ? 0 : 1;
    return chapter;
}

std::shared_ptr<Day> Chapter::GetCurrentDay() const
{
    return CurrentDayId == 0 ? nullptr : Days.Get(CurrentDayId);
}

void Chapter::RunZeroQuests()
{
    if (const auto day = GetCurrentDay())
        day->RunZeroQuests();
}

void Chapter::Update()
{
    if (const auto day = GetCurrentDay())
        day->Update();
}

// With three days, the calls on days 1 and 2 move to days 2 and 3; the call on day 3 finds no day
// 4 and turns to the next chapter. A chapter without days has CurrentDayId 0, finds no day 1 and
// turns there at once.
void Chapter::NextDay()
{
    if (Days.contains(CurrentDayId + 1)) {
        ++CurrentDayId;
        RunZeroQuests();
        return;
    }
    if (!QuestSystem::HasInstance())
        return;
    const auto story = QuestSystem::Instance();
    // Sent before NextChapter, which changes CurrentChaperId: afterwards the id of the chapter
    // being left would be gone.
    AnalyticsController::TrackLocation(TrackLocationData(story->CurrentChaperId, "restored"));
    story->NextChapter();
    AnalyticsController::TrackLocation(TrackLocationData(story->CurrentChaperId, "opened"));
}

QuestSystem::QuestSystem() = default;

// The maps must be emptied first. ReadPacks and the collect passes keep the first entry of an id,
// so leftovers of an earlier reading would win over the new ones.
void QuestSystem::Initialize()
{
    Chapters.clear();
    EventPacks.clear();
    AnimalAreaPacks.clear();
    AllQuests.clear();
    AllQuestGroups.clear();
    ReadXml();
}

bool QuestSystem::ReadXml()
{
    // Loaded before the quests because ReadPacks hands the event packs to these settings as it
    // reads them.
    eventSettings = AssetBundlesLoader::GetEventPackSettingsAsset("", EventPackSettingsAsset);
    const auto asset = AssetBundlesLoader::GetSettingsXMLAsset("", QuestsAsset);
    if (!asset) {
        engine::Log("Problem loading XML");
        return false;
    }
    return ReadXml(asset->text, TextFileName(*asset, "xml", QuestsAsset));
}

// The document is parsed before any map is touched, so a parse failure leaves the story as it was.
// Without a chapter it returns before the linking passes, and no quest is opened here.
bool QuestSystem::ReadXml(const std::string& document, const std::string& fileName)
{
    engine::XmlElement root;
    try {
        root = engine::XmlElement::Parse(document, fileName);
    } catch (const std::exception& failure) {
        // The town goes on without its story rather than not starting.
        engine::LogError("The story cannot be read: {}", failure.what());
        return false;
    }
    int chapterNumber = 0;
    ReadPacks(root, chapterNumber);
    if (Chapters.empty())
        return false;
    CurrentChaperId = Chapters.begin()->first;
    CollectAllQuests();
    CollectAllQuestGroups();
    UpdateQuestsRelations();
    return true;
}

// The three known sections are read where they are found; any other element, such as a root around
// them, is only a wrapper to look inside. The counter is passed by reference so that numbering
// runs on across sections: two `mainstory` elements with 2 and 3 chapters give the numbers 1 to 5.
void QuestSystem::ReadPacks(const engine::XmlElement& element, int& chapterNumber)
{
    if (element.name == "mainstory") {
        for (const engine::XmlElement* section : element.FindAll("chapter")) {
            auto chapter = Chapter::ReadXml(*section);
            chapter->No = ++chapterNumber;
            if (Chapters.contains(chapter->Id))
                engine::LogWarning("Chapter {} is there twice; the first one counts", chapter->Id);
            else
                Chapters[chapter->Id] = std::move(chapter);
        }
    } else if (element.name == "events") {
        for (const engine::XmlElement* section : element.FindAll("eventpack")) {
            auto pack = BaseQuestPack::Create<EventPack>(*section);
            if (EventPacks.contains(pack->Id)) {
                engine::LogWarning("Event pack {} is there twice; the first one counts", pack->Id);
                continue;
            }
            // Copied, not moved as the chapters are, because SetCondition still needs the pointer
            // below.
            EventPacks[pack->Id] = pack;
            if (eventSettings)
                eventSettings->SetCondition(*pack);
            else
                engine::Log("Not found eventPack {}", pack->Id);
        }
    } else if (element.name == "animalareas") {
        for (const engine::XmlElement* section : element.FindAll("animalarea")) {
            auto pack = BaseQuestPack::Create<AnimalAreaPack>(*section);
            if (AnimalAreaPacks.contains(pack->Id))
                engine::LogWarning("Animal area {} is there twice; the first one counts", pack->Id);
            else
                AnimalAreaPacks[pack->Id] = std::move(pack);
        }
    } else {
        for (const engine::XmlElement& child : element.children)
            ReadPacks(child, chapterNumber);
    }
}

// The order of the loops settles duplicates: a chapter's quest wins over an event pack's, and that
// over an animal area's. A quest left out stays in its pack, but GetQuestByName and the relations
// pass do not see it.
void QuestSystem::CollectAllQuests()
{
    const auto collect = [this](const BaseQuestPack& pack) {
        for (const auto& [id, quest] : pack.Quests) {
            if (AllQuests.contains(id))
                engine::LogWarning("Quest {} is in two packs; the first one counts", id);
            else
                AllQuests[id] = quest;
        }
    };
    for (const auto& [id, chapter] : Chapters) {
        for (const auto& [number, day] : chapter->Days)
            collect(*day);
    }
    for (const auto& [id, pack] : EventPacks)
        collect(*pack);
    for (const auto& [id, pack] : AnimalAreaPacks)
        collect(*pack);
}

// Here animal areas come before event packs, so a group id found in both resolves to the area's
// group.
void QuestSystem::CollectAllQuestGroups()
{
    const auto collect = [this](const BaseQuestPack& pack) {
        for (const auto& [id, group] : pack.QuestGroups) {
            if (AllQuestGroups.contains(id))
                engine::LogWarning("Quest group {} is in two packs; the first one counts", id);
            else
                AllQuestGroups[id] = group;
        }
    };
    for (const auto& [id, chapter] : Chapters) {
        for (const auto& [number, day] : chapter->Days)
            collect(*day);
    }
    for (const auto& [id, pack] : AnimalAreaPacks)
        collect(*pack);
    for (const auto& [id, pack] : EventPacks)
        collect(*pack);
}

// If A names B on finish and C names B on start, B counts 2 while A and C stay at 0 and become
// available. The status is overwritten without a look at its old value, so a call after progress
// has been restored would reopen finished quests that nobody names.
void QuestSystem::UpdateQuestsRelations()
{
    // Without this reset a second call would add to the old counts.
    for (const auto& [id, quest] : AllQuests)
        quest->RequiredQuests = 0;
    const auto count = [this](const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) {
            // Entries that name no known quest are skipped; a quest named twice in one list counts
            // twice.
            if (const auto named = AllQuests.Get(entry))
                ++named->RequiredQuests;
        }
    };
    for (const auto& [id, quest] : AllQuests) {
        count(quest->QuestsOnStart);
        count(quest->QuestsOnFinish);
    }
    // A loop of its own, since a quest late in the map may name an early one: no count is final
    // until all lists have been read.
    for (const auto& [id, quest] : AllQuests) {
        if (quest->RequiredQuests == 0)
            quest->Status = Quest::State::Available;
    }
}

void QuestSystem::RunZeroQuests()
{
    if (const auto chapter = GetCurrentChapter())
        chapter->RunZeroQuests();
}

// The successor is found by number, not by its place in the map. When there is none, the current
// chapter stays as it is.
bool QuestSystem::NextChapter()
{
    const auto current = GetCurrentChapter();
    if (!current)
        return false;
    const auto next =
        std::ranges::find_if(Chapters, [&](const auto& entry) { return entry.second->No == current->No + 1; });
    if (next == Chapters.end())
        return false;
    // Must come before RunZeroQuests, which finds the chapter through this id and would otherwise
    // start quests of the old one.
    CurrentChaperId = next->first;
    RunZeroQuests();
    if (GameController::HasInstance())
        GameController::Instance()->OnChapterSwitch();
    return true;
}

std::shared_ptr<Quest> QuestSystem::GetQuestByName(const std::string& name) const
{
    engine::Log("3001 GetQuestByName = {}", name);
    return AllQuests.Get(name);
}

// Holds locked packs too, so callers test the lock themselves.
std::vector<std::shared_ptr<EventPack>> QuestSystem::GetCurrentEventPacks() const
{
    std::vector<std::shared_ptr<EventPack>> packs;
    for (const auto& [id, pack] : EventPacks)
        packs.push_back(pack);
    return packs;
}

void QuestSystem::UpdateFromLoadScene()
{
    for (const auto& pack : GetCurrentEventPacks()) {
        // RunZeroQuests belongs to the base pack and is not virtual, so the lock is tested here
        // before the call.
        if (pack->IsEventPackUnlocked())
            pack->RunZeroQuests();
    }
}

void QuestSystem::SaveProgress()
{
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll(false);
}

// Only the current day of the current chapter is ticked from here.
void QuestSystem::Update()
{
    if (const auto chapter = GetCurrentChapter())
        chapter->Update();
}
