/*
 * Plays the cutscenes of an event's level track, one at a time, in list order. Setup looks up the
 * event's LevelEventPart, whose key and type name the track; without it nothing plays. Two routes
 * lead to PlayFirstBelow: setup passes a level taken from the player's standing on the track, and
 * a return to the town passes the level just completed. Seen marks are saved as positions in the
 * list, so reordering the entries would move the marks to other cutscenes.
 */
#include "events/special/CutscenesPart.h"

#include "cutscenes/ActionManager.h"
#include "cutscenes/QuestObject.h"
#include "engine/reflect/Describe.h"
#include "events/special/LevelEventPart.h"
#include "events/special/SpecialEventItem.h"
#include "game/GameController.h"
#include "match3/level/LevelLoadController.h"
#include "quests/Quest.h"

#include <algorithm>

using namespace engine;
using Match3Engine::LevelLoadController;

ENGINE_TYPE(CutscenesPart, EventPart);

void CutscenesPart::CutSceneData::Describe(TypeBuilder<CutSceneData>& type)
{
    ENGINE_FIELDS(type, cutScene, level);
}

void CutscenesPart::Describe(TypeBuilder<CutscenesPart>& type)
{
    ENGINE_FIELDS(type, cutScenesData);
}

void CutscenesPart::OnInit()
{
    m_LevelPart = EventItem() ? EventItem()->GetPart<LevelEventPart>() : nullptr;
    TryStartCutScenesOnStart();
}

bool CutscenesPart::PlayFirstBelow(int level)
{
    // The comparison is strict: an entry with level 4 plays for 5 but not for 4. Among several
    // matches the list order decides, not the lowest level.
    const auto found = std::ranges::find_if(
        cutScenesData, [&](const CutSceneData& data) { return data.level < level && !data.Viewed(); });
    if (found == cutScenesData.end())
        return false;
    // A dialogue without its window would hold the runner, and with it every save, for good.
    m_WaitingForTown = !TownIsShown();
    if (m_WaitingForTown)
        return false;
    // A cutscene under way, such as the story's that the same return began, keeps its stages: this one follows it.
    ActionManager::PlayQuestObject(found->cutScene, std::make_shared<Quest>(), !ActionManager::IsRunning());
    // Marked when queued rather than when finished, so a further call during playback picks the
    // next entry.
    found->SetViewed(true);
    return true;
}

bool CutscenesPart::TryStartCutScenesOnStart()
{
    if (!m_LevelPart || !GameController::HasInstance())
        return false;
    const AdditionalMatch3Data& track = m_LevelPart->match3Data;
    // A stored level of 5 passes 4 on, so entries up to level 3 qualify.
    return PlayFirstBelow(GameController::Instance()->GetMatch3Level(track.key, track.type) - 1);
}

void CutscenesPart::UpdateEvent()
{
    EventPart::UpdateEvent();
    // One cutscene a return: what the start held back goes first.
    if (std::exchange(m_WaitingForTown, false) && TryStartCutScenesOnStart())
        return;
    TryStartCutScenes();
}

void CutscenesPart::TryStartCutScenes()
{
    if (!m_LevelPart || !LevelLoadController::Completed)
        return;
    const AdditionalMatch3Data& track = m_LevelPart->match3Data;
    // The loader's state is static and describes whichever level was loaded last, so key and type
    // must both match this track.
    if (LevelLoadController::LevelKey != track.key || LevelLoadController::Match3Type != track.type)
        return;
    PlayFirstBelow(LevelLoadController::CurrentLevel);
}

void CutscenesPart::Save(SEvent& sEvent) const
{
    sEvent.cutscenes.clear();
    for (size_t index = 0; index < cutScenesData.size(); ++index)
        if (cutScenesData[index].Viewed())
            sEvent.cutscenes.push_back(static_cast<int>(index));
    EventPart::Save(sEvent);
}

void CutscenesPart::Load(const SEvent& sEvent)
{
    EventPart::Load(sEvent);
    // Sets the mark both ways: an entry that the save does not list becomes unseen.
    for (size_t index = 0; index < cutScenesData.size(); ++index)
        cutScenesData[index].SetViewed(std::ranges::find(sEvent.cutscenes, static_cast<int>(index)) !=
                                       sEvent.cutscenes.end());
}
