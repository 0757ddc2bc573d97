// An event's cutscene that comes on the same return to the town as a cutscene of the story: both play, and the
// story's keeps its quest.

#include "cutscenes/ActionManager.h"
#include "events/EventsTestSupport.h"
#include "events/special/CutscenePart.h"
#include "events/special/CutscenesPart.h"
#include "game/SceneLoader.h"
#include "match3/level/LevelLoadController.h"
#include "quests/QuestSystem.h"

using namespace engine;
using Match3Engine::LevelLoadController;

namespace {

class EventCutscenesAndStoryTest : public EventsTest {
protected:
    /// A story with an event pack whose stall starts by itself as the town shows and puts the fountain under a
    /// ten-minute build from its starting cutscene.
    EventCutscenesAndStoryTest()
    {
        AddAsset("SettingsBundles/ActionsScriptableObjects/StallBuild.asset", R"({"type": "QuestObject", "stage": [
            {"type": "ActionStageNode", "action": [{"type": "PauseNode", "Duration": 0.3}]},
            {"type": "ActionStageNode", "action": [
                {"type": "BuildingBuildNode", "BuildingName": "Fountain", "ProgressSkin": "Fountain_Cleared"}]}]})");
        Assets::Load<TextAsset>("SettingsBundles/quests")->text = R"(<q>
            <mainstory><chapter id="c"><day><quest id="idle" questsOnStart="" questsOnFinish=""/></day></chapter>
            </mainstory>
            <events><eventpack id="stalls" continueWhenAnyQuestComplete="false"><quests>
                <quest id="stall" autostart="true" duration="600" onstart="StallBuild" questsOnStart=""
                       questsOnFinish=""/></quests></eventpack></events></q>)";
        QuestSystem::Instance()->Initialize();
    }

    static std::shared_ptr<Quest> Stall() { return QuestSystem::Instance()->GetQuestByName("stall"); }
    static std::shared_ptr<SpecialEventItem> Fair()
    {
        if (!Events().HasEvent("fair"))
            Events().AddEventByJson(List("fair", "2026-12-28", "2027-01-04"));
        return std::static_pointer_cast<SpecialEventItem>(Events().GetByKey("fair"));
    }
    /// The town shows again: the story's packs first, then the events.
    static void Return() { Game().SceneManager_activeSceneChanged("Elsewhere", SceneLoader::Town); }
};

} // namespace

TEST_F(EventCutscenesAndStoryTest, AnEventStartingOnTheReturnLeavesTheStorysCutsceneItsQuest)
{
    const auto fair = Fair();
    Return();
    ASSERT_EQ(Stall()->Status, Quest::State::Building);
    ASSERT_TRUE(RunUntil([] { return !ActionManager::IsRunning(); }, 10));
    EXPECT_TRUE(fair->GetPart<StartCutscenePart>()->Viewed());
    EXPECT_TRUE(Stall()->TimerActive) << "the stall's build runs for the stall";
    EXPECT_GT(Stall()->GetRemainingTime(), 500);
}

TEST_F(EventCutscenesAndStoryTest, ATrackCutsceneOnTheReturnQueuesBehindTheStorysCutscene)
{
    const auto fair = Fair();
    EnterTown();
    ASSERT_TRUE(fair->GetPart<StartCutscenePart>()->Viewed());
    LevelLoadController::Match3Type = Match3Type::Event;
    LevelLoadController::LevelKey = "fair";
    LevelLoadController::CurrentLevel = 6;
    LevelLoadController::Completed = true;
    Return();
    LevelLoadController::Completed = false;
    ASSERT_EQ(Stall()->Status, Quest::State::Building);
    EXPECT_TRUE(fair->GetPart<CutscenesPart>()->cutScenesData.at(0).Viewed());
    ASSERT_TRUE(RunUntil([] { return !ActionManager::IsRunning(); }, 10));
    EXPECT_TRUE(Stall()->TimerActive) << "the stall's starting cutscene was not dropped";
}
