#pragma once

// A town whose special events are those of a small settings asset of the test's own.

#include "engine/data/Clock.h"
#include "engine/scene/Scenes.h"
#include "events/EventController.h"
#include "events/special/EventPart.h"
#include "events/special/SpecialEventItem.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/screens/UIGameWindow.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "support/EngineTest.h"

#include <map>

/// Counts what the controller does to the events that carry it.
class ProbePart : public EventPart {
public:
    struct Calls {
        int init = 0, start = 0, update = 0, end = 0;
    };

    static void Describe(engine::TypeBuilder<ProbePart>& type);

    void OnInit() override { ++Of().init; }
    void StartEvent() override { ++Of().start; }
    void UpdateEvent() override { ++Of().update; }
    void EndEvent() override { ++Of().end; }

    /// By event id.
    static inline std::map<std::string, Calls> calls;

private:
    Calls& Of() { return calls[EventItem() ? EventItem()->id : std::string()]; }
};

class EventsTest : public EngineTest {
protected:
    /// "fair" has a track of 10 levels with rewards at 1, 3 and 6, a cutscene after its level 5, and a start and an end
    /// cutscene; "locked" is never
    /// available; "plain" has no parts but the probe.
    static constexpr char Settings[] = R"({"type": "SpecialEventSettings", "items": [
      {"type": "SpecialEventItem", "id": "fair", "popupName": "FairPopup", "notificationName": "FairBadge", "parts": [
        {"type": "ProbePart"},
        {"type": "LevelEventPart", "match3Data": {"type": "Event", "key": "fair", "level": 10}},
        {"type": "RewardPart", "rewards": [
          {"level": 1, "pack": {"type": "GiftsPack", "giftList": [{"type": "CurrencyGiftNode", "valueType": "Coins", "value": 10}]}},
          {"level": 3, "pack": {"type": "GiftsPack", "giftList": [{"type": "CurrencyGiftNode", "valueType": "Coins", "value": 30}]}},
          {"level": 6, "pack": {"type": "GiftsPack", "giftList": [{"type": "CurrencyGiftNode", "valueType": "Coins", "value": 60}]}}]},
        {"type": "CurrencyPart", "currencyType": "NewYear2017"},
        {"type": "CutscenesPart", "cutScenesData": [{"cutScene": "SettingsBundles/Events/TestOpening", "level": 5}]},
        {"type": "StartCutscenePart", "cutScene": "SettingsBundles/Events/TestOpening"},
        {"type": "EndCutscenePart", "cutScene": "SettingsBundles/Events/TestClosing"}]},
      {"type": "SpecialEventItem", "id": "locked", "notificationName": "FairBadge",
        "conditions": [{"type": "Match3LevelConditionNode", "LevelCount": 999}], "parts": [{"type": "ProbePart"}]},
      {"type": "SpecialEventItem", "id": "plain", "parts": [{"type": "ProbePart"}]}]})";
    static constexpr char Cutscene[] = R"({"type": "QuestObject", "stage": [{"type": "ActionStageNode", "action": [
      {"type": "PauseNode", "Duration": 0.5}]}]})";

    /// Noon of 29 December 2026, UTC.
    static engine::DateTime Noon() { return engine::DateTime(2026, 12, 29, 12, 0, 0); }

    EventsTest()
    {
        engine::Clock::UseVirtual(Noon());
        AddAsset("SettingsBundles/SpecialEventsSettings.asset", Settings);
        AddAsset("SettingsBundles/Events/TestOpening.asset", Cutscene);
        AddAsset("SettingsBundles/Events/TestClosing.asset", Cutscene);
        ProbePart::calls.clear();
        Local().ClearSave();
        CreatePersistentManagers();
        engine::Scenes::Load("MapScene");
        RunSeconds(0.2);
    }

    static GameController& Game() { return *GameController::Instance(); }
    static EventController& Events() { return *Game().EventController(); }
    static EventData& Section() { return StorageController::Instance()->Data().eventData; }
    static LocalStorage& Local() { return GlobalStorageController::Instance().LocalStorage; }
    static ProbePart::Calls& Calls(const std::string& id) { return ProbePart::calls[id]; }

    /// A list of the server with one event.
    static std::string List(const std::string& id, const std::string& start, const std::string& end)
    {
        return R"({"data": [{"id": ")" + id + R"(", "start": ")" + start + R"(", "end": ")" + end + R"("}]})";
    }

    /// Saves, and reads the file back as the next start would.
    static std::shared_ptr<SaveUserData> SavedAndReread()
    {
        StorageController::Instance()->SaveAll(false);
        Local().ClearSave();
        return Local().GetLocalSaves();
    }
    /// Starts the game anew from what was saved.
    static void Restart()
    {
        StorageController::Instance()->SaveAll(false);
        engine::DestroyImmediately(Game().Owner());
        Local().ClearSave();
        CreatePersistentManagers();
        engine::Scenes::Load("MapScene");
        RunSeconds(0.2);
    }
    /// A return to the town, and time for the cutscenes that it plays.
    static void EnterTown()
    {
        Events().UpdateEvents();
        RunSeconds(1);
    }
};
