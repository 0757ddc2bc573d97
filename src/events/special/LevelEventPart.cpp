/*
 * Connects an event to its level track. Setup registers the track's length, the start of the event
 * can put the player back to the first level, and a return from one of the track's levels shows
 * the event's popup. The save carries only Progress; the player's level itself lives in the
 * player's progress data.
 */
#include "events/special/LevelEventPart.h"

#include "cutscenes/ActionManager.h"
#include "engine/reflect/Describe.h"
#include "events/special/SpecialEventItem.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "player/ProgressData.h"

using namespace engine;

ENGINE_TYPE(LevelEventPart, EventPart);

void LevelEventPart::Describe(TypeBuilder<LevelEventPart>& type)
{
    ENGINE_FIELDS(type, Progress, match3Data, clearOnStart);
}

void LevelEventPart::OnInit()
{
    Log("this.match3Data.type = {}", EnumName(match3Data.type));
    Log("this.match3Data.key = {}", match3Data.key);
    const auto game = GameController::HasInstance() ? GameController::Instance() : Ref<GameController>();
    const auto& settings = game ? game->GameSettings() : nullptr;
    // A maximum of 0 counts as not registered. Since setup can run more than once, the check also
    // keeps a second run from adding the track again.
    if (settings && settings->GetMaxMatch3Level(match3Data.type, match3Data.key) == 0)
        settings->AddMaxMatch3Level(match3Data.type, match3Data.key, match3Data.level);
}

void LevelEventPart::StartEvent()
{
    if (clearOnStart && GameController::IsProgressLoaded())
        GameController::GetProgress().GetMatch3Data(match3Data.key, match3Data.type).level = 1;
}

bool LevelEventPart::LastLevelWasOurs() const
{
    using Match3Engine::LevelLoadController;
    return LevelLoadController::Match3Type == match3Data.type && LevelLoadController::LevelKey == match3Data.key;
}

void LevelEventPart::UpdateEvent()
{
    SpecialEventItem* event = EventItem();
    if (!event || !LastLevelWasOurs())
        return;
    if (!ActionManager::IsRunning()) {
        event->ShowPopup();
        return;
    }
    // The cutscene that the return started goes first; the event may be gone by its end.
    std::weak_ptr<::EventItem> weak = event->weak_from_this();
    ActionManager::AddOnFinishCallback([weak] {
        if (const auto live = weak.lock())
            live->ShowPopup();
    });
}

void LevelEventPart::Save(SEvent& sEvent) const
{
    sEvent.progress = Progress;
}

void LevelEventPart::Load(const SEvent& sEvent)
{
    Progress = sEvent.progress;
}
