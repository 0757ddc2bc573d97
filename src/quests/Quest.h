#pragma once

#include "engine/base/Enum.h"
#include "engine/data/OrderedMap.h"
#include "player/SoftCurrencyType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct XmlElement;
}

class AnimalAreaPack;
class BaseQuestPack;
class Day;
class EventPack;

/// One step of the town story. It becomes available once the quests that name it have started or finished, starts by
/// the player's choice or by itself, may keep a town building under construction for a while, and completes, which
/// plays its cutscene and opens the quests that follow it, or the next day.
class Quest : public std::enable_shared_from_this<Quest> {
public:
    ENGINE_NESTED_ENUM(State, Locked, Available, Building, Complete);

    /// The owner of a cutscene that belongs to no story quest.
    Quest() = default;
    explicit Quest(const std::shared_ptr<Day>& parent);
    explicit Quest(const std::shared_ptr<EventPack>& parent);
    explicit Quest(const std::shared_ptr<AnimalAreaPack>& parent);

    /// A locked quest of that pack, filled from its `quest` element.
    static std::shared_ptr<Quest> ReadXml(const engine::XmlElement& element, const std::shared_ptr<Day>& parent);
    static std::shared_ptr<Quest> ReadXml(const engine::XmlElement& element, const std::shared_ptr<EventPack>& parent);
    static std::shared_ptr<Quest> ReadXml(const engine::XmlElement& element,
                                          const std::shared_ptr<AnimalAreaPack>& parent);

    /// Unix seconds.
    static int GetCurrentTimestamp();

    /// The day, else the animal area, else the event pack; null for a quest of no pack.
    std::shared_ptr<BaseQuestPack> GetCurrentPack() const;

    /// Counts one of the quests that it waits for as done; the last one makes it available, with its cutscene when
    /// `execute` is set. A complete quest stays as it is.
    void MakeAvailable(bool execute);
    /// Plays its start cutscene and counts down the quests that open with its start; one without a build time is
    /// complete at once. The caller has checked that it is available and taken its price.
    void Start();
    /// Starts the build on its timed building; one without a build time completes instead.
    void StartTimer();
    /// The timer's tick: when the end has passed, the building waits for the player's tap.
    void Update();
    /// The seconds until the timer ends, never below 0.
    int GetRemainingTime() const;
    /// When the timer ends, in Unix seconds; 0 once there is no time left to build.
    int GetEndTime() const;
    /// Resumes the build on its timed building towards a known end.
    void RestartTimer(int endTime);
    /// The coins that finishing the timer now costs: the game settings' price for the seconds left.
    int GetSkipPrice() const;
    /// Pays off the timer: spends the price, or returns false with nothing changed; the timed building then waits for
    /// the player's tap. Saves.
    bool SkipTimer();
    /// Once only: stops the timer, marks the quest done, plays its finish cutscene and opens what follows.
    void Complete();
    std::string GetQuestIconName() const { return IconId; }

    std::string Id;
    std::string GroupId;
    std::vector<std::string> QuestsOnStart;
    /// "NEXTDAY" among them moves the story on by a day.
    std::vector<std::string> QuestsOnFinish;
    /// Count-downs still needed before the quest becomes available.
    int RequiredQuests = 0;
    std::string Title;
    std::string IconId;
    /// Names of the cutscenes played when it becomes available, starts and completes.
    std::string ActionsOnAvailable;
    std::string ActionsOnStart;
    std::string ActionsOnFinish;
    /// The build time as read, and what is still to run; 0 means no timer. Seconds.
    int DurationTotal = 0;
    int Duration = 0;
    SoftCurrencyType PriceType = SoftCurrencyType::Stars;
    int PriceStars = 0;
    /// The whole price: currency type to amount.
    engine::OrderedMap<int, int> PriceCurrency;
    State Status = State::Locked;
    std::weak_ptr<Day> ParentDay;
    std::weak_ptr<EventPack> ParentEventPack;
    std::weak_ptr<AnimalAreaPack> AnimalArea;
    /// The building whose construction the timer runs; set by the cutscene that starts the build.
    std::string TimedBuilding;
    /// The story character that the speed-up popup shows; empty for none.
    std::string SpeedupCharacter;
    bool TimerActive = false;
    /// When the build timer ends, in Unix seconds. It is not saved.
    int EndTime = 0;
    bool Autostart = false;
    /// Listed by the quest screens among the event quests.
    bool EventsQuest = false;
    /// "Main", "Event" or "Area"; empty for a quest of no pack.
    std::string QuestLine;

private:
    void Read(const engine::XmlElement& element);
    /// Appends the cutscene to the runner's queue; false when it is not there.
    bool QueueCutscene(const std::string& name, bool clear);
    std::shared_ptr<Quest> Self();
};
