/*
 * Reads a quest from XML and moves it through its states. MakeAvailable counts down what it waits
 * for, Start and Complete play cutscenes and open the quests listed for them, and Complete finally
 * lets QuestSystem start those that start themselves. Quests name each other by id and are looked
 * up only when needed. With a build time, a quest stays in Building while StartTimer sets the end,
 * Update checks it on each tick and SkipTimer may cut it short. Duration, EndTime and TimerActive
 * change together there, and a Duration of 0 means that no time is left.
 */
#include "quests/Quest.h"

#include "core/DateTimeUtils.h"
#include "cutscenes/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/data/Xml.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "player/HeldSaves.h"
#include "quests/AnimalAreaPack.h"
#include "quests/QuestSystem.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr char NextDayEntry[] = "NEXTDAY";

std::string Attribute(const engine::XmlElement& element, std::string_view name)
{
    const std::string* value = element.FindAttribute(name);
    // A missing attribute and an empty one look the same here, so Read calls FindAttribute itself
    // where the difference counts, as for groupId.
    return value ? *value : std::string();
}

/// A decimal number; a value that is not one is reported and reads as the fallback.
int IntAttribute(const engine::XmlElement& element, std::string_view name, int fallback, const std::string& questId)
{
    const std::string* value = element.FindAttribute(name);
    if (!value)
        return fallback;
    int number = 0;
    const char* end = value->data() + value->size();
    const auto [last, error] = std::from_chars(value->data(), end, number);
    // The whole text has to be used up: "12" and "-3" pass, while "12s", " 12", "+12", an empty
    // text and a number too large for an int give the fallback.
    if (error != std::errc() || last != end) {
        engine::LogWarning("Quest {}: {} \"{}\" is no number", questId, name, *value);
        return fallback;
    }
    return number;
}

bool BoolAttribute(const engine::XmlElement& element, std::string_view name, bool fallback, const std::string& questId)
{
    const std::string* value = element.FindAttribute(name);
    if (!value)
        return fallback;
    std::string word = *value;
    // The parameter is an unsigned char because std::tolower is undefined for the negative values
    // that a plain char can have.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "true" || word == "false")
        return word == "true";
    engine::LogWarning("Quest {}: {} \"{}\" is neither true nor false", questId, name, *value);
    return fallback;
}

/// Split at every comma, with nothing trimmed: an empty list is one empty entry, which names no quest.
std::vector<std::string> SplitList(const std::string& list)
{
    std::vector<std::string> entries;
    size_t begin = 0;
    for (size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', begin)) {
        // "a,,b" gives "a", "" and "b", and "a," gives "a" and "". A space after a comma stays
        // part of the id.
        entries.push_back(list.substr(begin, comma - begin));
        begin = comma + 1;
    }
    entries.push_back(list.substr(begin));
    return entries;
}

std::shared_ptr<Quest> FindQuest(const std::string& id)
{
    // The search covers the quests of QuestSystem rather than one pack, so a quest can open one
    // that belongs to another pack.
    return QuestSystem::HasInstance() ? QuestSystem::Instance()->AllQuests.Get(id) : nullptr;
}

std::shared_ptr<Building> FindBuilding(const std::string& name)
{
    if (!GameController::HasInstance() || !GameController::Instance()->Locations())
        return nullptr;
    return GameController::Instance()->Locations()->GetBuildingByName(name);
}

void SaveEverything()
{
    if (QuestSystem::HasInstance())
        QuestSystem::Instance()->SaveProgress();
}

} // namespace

// The pack owns its quests through shared pointers, so each constructor keeps its parent weakly; a
// strong pointer back would keep both alive for good.
Quest::Quest(const std::shared_ptr<Day>& parent) : ParentDay(parent), QuestLine("Main") {}

Quest::Quest(const std::shared_ptr<EventPack>& parent) : ParentEventPack(parent), QuestLine("Event") {}

Quest::Quest(const std::shared_ptr<AnimalAreaPack>& parent) : AnimalArea(parent), QuestLine("Area") {}

std::shared_ptr<Quest> Quest::ReadXml(const engine::XmlElement& element, const std::shared_ptr<Day>& parent)
{
    auto quest = std::make_shared<Quest>(parent);
    quest->Read(element);
    return quest;
}

std::shared_ptr<Quest> Quest::ReadXml(const engine::XmlElement& element, const std::shared_ptr<EventPack>& parent)
{
    auto quest = std::make_shared<Quest>(parent);
    quest->Read(element);
    return quest;
}

std::shared_ptr<Quest> Quest::ReadXml(const engine::XmlElement& element, const std::shared_ptr<AnimalAreaPack>& parent)
{
    auto quest = std::make_shared<Quest>(parent);
    quest->Read(element);
    return quest;
}

void Quest::Read(const engine::XmlElement& element)
{
    Id = Attribute(element, "id");
    const std::string* group = element.FindAttribute("groupId");
    // A quest without a groupId forms a group under its own id. An attribute that is present but
    // empty is kept as an empty group id.
    GroupId = group ? *group : Id;
    IconId = Attribute(element, "icon");
    if (!element.FindAttribute("questsOnStart") || !element.FindAttribute("questsOnFinish"))
        engine::LogWarning("Quest {}: questsOnStart and questsOnFinish are both needed; a missing one is empty", Id);
    QuestsOnStart = SplitList(Attribute(element, "questsOnStart"));
    QuestsOnFinish = SplitList(Attribute(element, "questsOnFinish"));
    Title = Attribute(element, "title");
    DurationTotal = Duration = IntAttribute(element, "duration", 0, Id);
    ActionsOnAvailable = Attribute(element, "onavailable");
    ActionsOnStart = Attribute(element, "onstart");
    ActionsOnFinish = Attribute(element, "onfinish");
    Autostart = BoolAttribute(element, "autostart", false, Id);
    EventsQuest = BoolAttribute(element, "eventsquest", false, Id);
    SpeedupCharacter = Attribute(element, "speedupcharacter");
    if (const std::string* type = element.FindAttribute("priceType")) {
        // An unknown name leaves PriceType at its default, Stars, and priceStars is then charged
        // in that.
        if (const auto parsed = engine::ParseEnum<SoftCurrencyType>(*type))
            PriceType = *parsed;
        else
            engine::LogWarning("Quest {}: there is no currency {}", Id, *type);
    }
    PriceStars = IntAttribute(element, "priceStars", 0, Id);

    // Every entry adds to the amount of its currency, so the extra stars of the list come on top of `priceStars`.
    PriceCurrency.clear();
    // With priceStars 2, no priceType and a list entry of 3 Stars, the price is 5 Stars. A
    // priceStars of 0 or less adds no entry at all.
    if (PriceStars >= 1)
        PriceCurrency[static_cast<int>(PriceType)] += PriceStars;
    for (const engine::XmlElement& section : element.children) {
        if (section.name != "levelcurrency")
            continue;
        for (const engine::XmlElement& entry : section.children) {
            if (entry.name != "currency")
                continue;
            const std::string type = Attribute(entry, "type");
            const auto currency = engine::ParseEnum<SoftCurrencyType>(type);
            if (!currency) {
                engine::LogWarning("Quest {}: there is no currency {}", Id, type);
                continue;
            }
            PriceCurrency[static_cast<int>(*currency)] += IntAttribute(entry, "value", 0, Id);
        }
    }
    Status = State::Locked;
}

int Quest::GetCurrentTimestamp()
{
    return DateTimeUtils::GetCurrentTime();
}

std::shared_ptr<BaseQuestPack> Quest::GetCurrentPack() const
{
    // A parent that has been destroyed locks to null, so the search goes on to the next kind as if
    // it had never been set.
    if (auto day = ParentDay.lock())
        return day;
    if (auto area = AnimalArea.lock())
        return area;
    return ParentEventPack.lock();
}

std::shared_ptr<Quest> Quest::Self()
{
    // Unlike shared_from_this, this gives null instead of throwing when no shared pointer owns the
    // quest.
    return weak_from_this().lock();
}

bool Quest::QueueCutscene(const std::string& name, bool clear)
{
    // The name and the manager are checked before the cutscene is read. On false the callers
    // neither add final actions nor start the runner.
    return !name.empty() && ActionManager::HasInstance() &&
           ActionManager::ReadFromScriptableObject(name, Self(), clear);
}

void Quest::MakeAvailable(bool execute)
{
    if (Status == State::Complete)
        return;
    // The count falls before the test: 2 becomes 1 and the quest keeps waiting, 1 becomes 0 and it
    // opens. A quest that waits for nothing goes from 0 to -1 and opens at the first call.
    if (--RequiredQuests > 0)
        return;
    Status = State::Available;
    if (execute && QueueCutscene(ActionsOnAvailable, false))
        ActionManager::Start();
}

void Quest::Start()
{
    Status = State::Building;
    if (QueueCutscene(ActionsOnStart, true)) {
        // The final actions join the queue after the cutscene has been read and before the runner
        // starts.
        ActionManager::AddQuestStartFinalActions(Self());
        ActionManager::Start();
    }
    for (const std::string& id : QuestsOnStart) {
        // An id that matches no quest, such as the empty entry of an empty list, is passed over.
        if (const auto next = FindQuest(id))
            next->MakeAvailable(true);
    }
    // With a build time the quest stays in Building here, and its clock does not run until
    // StartTimer is called.
    if (Duration == 0)
        Complete();
}

void Quest::StartTimer()
{
    if (Duration == 0) {
        Complete();
        return;
    }
    TimerActive = true;
    const auto building = FindBuilding(TimedBuilding);
    if (!building)
        return; // The next tick completes the quest.
    building->StartTimedBuild(Self());
    EndTime = GetCurrentTimestamp() + Duration;
    SaveEverything();
}

void Quest::Update()
{
    if (!TimerActive || Duration == 0)
        return;
    // The end second itself still counts as building: with an EndTime of 1060 the timeout comes at
    // 1061 at the earliest.
    if (EndTime >= GetCurrentTimestamp() || TimedBuilding.empty())
        return;
    const auto building = FindBuilding(TimedBuilding);
    if (!building) {
        Complete();
        return;
    }
    building->BuildTimerTimeout(false);
    // With no time left GetEndTime reports 0 and later ticks return early. The status stays
    // Building until Complete is called.
    Duration = 0;
    TimerActive = false;
}

int Quest::GetRemainingTime() const
{
    return std::max(0, EndTime - GetCurrentTimestamp());
}

int Quest::GetEndTime() const
{
    return Duration != 0 ? EndTime : 0;
}

void Quest::RestartTimer(int endTime)
{
    const auto building = TimedBuilding.empty() ? nullptr : FindBuilding(TimedBuilding);
    if (!building)
        return;
    TimerActive = true;
    EndTime = endTime;
    // An end that has already passed gives 1 rather than 0, because Update ignores a quest with a
    // Duration of 0. For an end of 1000 at the time 1500, the next tick then runs the timeout.
    Duration = std::max(endTime - GetCurrentTimestamp(), 1);
    building->StartTimedBuild(Self());
}

int Quest::GetSkipPrice() const
{
    if (!GameController::HasInstance() || !GameController::Instance()->GameSettings())
        return 0;
    return GameController::Instance()->GameSettings()->GetSpeedUpPrice(GetRemainingTime());
}

bool Quest::SkipTimer()
{
    if (!GameController::HasInstance())
        return false;
    const int price = GetSkipPrice();
    {
        // The coins go and the timer ends in one save, so a game ended in between keeps both or neither.
        std::optional<HeldSaves> held;
        if (StorageController::HasInstance())
            held.emplace(*StorageController::Instance());
        // A price of 0 asks for no coins. A refused payment leaves before any timer field has
        // changed.
        if (price > 0 && !GameController::Instance()->TrySpendCoins(price))
            return false;
        Duration = 0;
        if (const auto building = FindBuilding(TimedBuilding))
            building->BuildTimerTimeout(true);
        // Also without its building the paid timer is over, so that the quest waits to be finished rather than for a
        // timer that no tick ends.
        TimerActive = false;
    }
    // The block above has ended, so held is destroyed before this save is asked for.
    SaveEverything();
    return true;
}

void Quest::Complete()
{
    // This stands before the check, so a repeated call drops the building's name too.
    TimedBuilding.clear();
    if (Status == State::Complete)
        return;
    TimerActive = false;
    // The status is set before the cutscene and the follow-ups, so a call that comes back to this
    // quest from them returns at the check above, and MakeAvailable leaves it alone.
    Status = State::Complete;
    if (QueueCutscene(ActionsOnFinish, true)) {
        ActionManager::AddQuestFinishFinalActions(Self());
        ActionManager::Start();
    }
    for (const std::string& entry : QuestsOnFinish) {
        // The day entry is handled in its place in the list, so quests listed before it are opened
        // before the story moves on.
        if (entry == NextDayEntry) {
            if (const auto chapter =
                    QuestSystem::HasInstance() ? QuestSystem::Instance()->GetCurrentChapter() : nullptr)
                chapter->NextDay();
        } else if (const auto next = FindQuest(entry)) {
            next->MakeAvailable(true);
        }
    }
    // This runs after the whole list, so the quests just opened can start by themselves. Such a
    // start may complete a quest and come back here from inside.
    if (QuestSystem::HasInstance())
        QuestSystem::Instance()->RunZeroQuests();
}
