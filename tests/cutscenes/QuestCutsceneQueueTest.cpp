// Cutscenes of the story that meet in the runner's queue: each keeps playing for its own quest.

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsProbe.h"
#include "cutscenes/CutsceneTest.h"
#include "cutscenes/UICharacterDialogueWindow.h"
#include "quests/QuestSystem.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

class QuestCutsceneQueueTest : public CutsceneTest {
protected:
    static std::shared_ptr<Quest> QuestOf(const std::string& id) { return QuestSystem::Instance()->GetQuestByName(id); }

    /// Plays the queue to its end, answering every line of dialogue as the player would.
    static bool PlayThrough(double seconds = 120)
    {
        const auto dialogue =
            UIMainController::Instance()->GetWindow<UICharacterDialogueWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE);
        return RunUntil(
            [dialogue] {
                if (dialogue)
                    dialogue->OnAcceptedButtonClick();
                return !ActionManager::IsRunning();
            },
            seconds);
    }
};

} // namespace

TEST_F(QuestCutsceneQueueTest, AFinishedQuestsClosingStaysItsOwnWhenTheNextQuestsArrivalJoinsTheQueue)
{
    AnalyticsProbe::calls.clear();
    AnalyticsController::CreateInstance(true)->Owner()->AddComponent<AnalyticsProbe>();
    RunFrames(2);
    // The fountain's rebuilding ends; its closing cutscene is queued, and the baker's arrival, for the cottage that
    // this opens, joins it.
    const auto fountain = QuestOf("fountain_rebuild");
    const auto cottage = QuestOf("cottage_repair");
    ASSERT_TRUE(fountain && cottage);
    fountain->Complete();
    const auto& queue = ActionManager::Instance()->StageQueue;
    const auto closing = std::ranges::find(queue, "fountain_rebuild_final_finish_action", &ActionStage::Name);
    ASSERT_NE(closing, queue.end());
    ASSERT_NE(closing + 1, queue.end()) << "the arrival comes after the closing";
    for (auto stage = queue.begin(); stage != queue.end(); ++stage)
        EXPECT_EQ((*stage)->ParentQuest->Id, (stage <= closing ? fountain : cottage)->Id) << (*stage)->Name;

    ASSERT_TRUE(PlayThrough());
    std::vector<std::string> reports;
    std::ranges::copy_if(AnalyticsProbe::calls, std::back_inserter(reports),
                         [](const std::string& call) { return call.starts_with("A.Quest"); });
    EXPECT_EQ(reports, (std::vector<std::string>{"A.Quest:fountain_rebuild"}));
}
