/*
 * Plays two dialogue routines of ActionManager from start to end and checks what a player would
 * see and what stays behind. Each test starts a routine, then uses TapUntil to let time pass and
 * tap the dialogue until a window opens or the runner stops. The words shown on the way gather in
 * `lines`, which Shows searches afterwards. The award and name windows are closed or answered by
 * the test itself, since the taps go to the dialogue alone.
 */
#include "cutscenes/CutsceneTest.h"
#include "cutscenes/UICharacterDialogueWindow.h"
#include "cutscenes/actions/ActionShowGetFacebookAward.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "player/StorageController.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "social/profile/UIUserInputWindow.h"
#include "ui/windows/UIConstants.h"

#include <regex>

using namespace engine;

namespace {

/// The runner's own dialogues as the game ships them, played in the town with taps.
class BuiltInDialoguesTest : public CutsceneTest {
protected:
    // Looks the windows up once per test. A fatal assertion cannot be used in a constructor, so
    // each test first asserts the pointers it needs.
    BuiltInDialoguesTest()
    {
        const Ref<UIMainController> manager = UIMainController::Instance();
        dialogue = manager->GetWindow<UICharacterDialogueWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE);
        award = manager->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
        name = manager->GetWindow<UIUserInputWindow>(UIConstants::POPUP_USER_INPUT);
    }

    /// Taps the dialogue, as a player reads each line to its end, until `done` holds; the lines it showed are kept
    /// in `lines`.
    bool TapUntil(const std::function<bool()>& done)
    {
        // At most 40 taps of 2.5 seconds, so a dialogue that hangs ends in false after about 100
        // seconds of play instead of looping forever. `done` is asked before each tap, so no tap
        // follows once it holds.
        for (int tap = 0; tap < 40; ++tap) {
            if (done())
                return true;
            // Long enough for a line to be typed out.
            RunSeconds(2.5);
            // The words as read, without their colours.
            const std::string line =
                std::regex_replace(dialogue->dialogueTextElement->GetText(), std::regex("<[^>]*>"), "");
            // A line still standing from the tap before is not added again, but the same words
            // coming back after another line are.
            if (dialogue->IsWindowVisible() && !line.empty() && (lines.empty() || lines.back() != line))
                lines.push_back(line);
            // Comes after the reading, because the tap may replace the line or close the window.
            dialogue->AcceptButtonClick();
        }
        // The last tap may be the one that fulfils the condition.
        return done();
    }
    // Matches part of a line, so a test need not quote all of it.
    bool Shows(const std::string& words) const
    {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(words) != line.npos; });
    }
    void Answer(const std::string& typed)
    {
        name->Owner()->FindDescendant("Entry")->GetComponent<InputField>()->SetText(typed);
        name->OnSubmitButtonClick();
    }

    Ref<UICharacterDialogueWindow> dialogue;
    Ref<UIShowGetAwardPopup> award;
    Ref<UIUserInputWindow> name;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(BuiltInDialoguesTest, TheWelcomeAfterTheFirstLoginShowsTheAwardAndThenAsksTheName)
{
    ASSERT_TRUE(dialogue && award && name);
    const Ref<ActionManager> runner = ActionManager::Instance();
    ASSERT_TRUE(runner->InputDialogStageLevel7 && runner->InputDialogStageLevel8 && runner->ShowFirstOpenDebris);
    ReachLevel(5);
    // Taken before the routine starts, so a payment made anywhere in the scene would show in the
    // comparison at the end.
    const int coins = game->GetCoins();
    // A static flag that outlives any one action; the scene must clear it, as checked below.
    ActionShowGetFacebookAward::ReadyShowAction = true;
    game->StartRoutine(ActionManager::StartInputDialogStageLevel8(true));

    ASSERT_TRUE(TapUntil([&] { return award->IsWindowVisible(); }));
    EXPECT_FALSE(name->IsWindowVisible()) << "the award comes first";
    EXPECT_TRUE(Shows("along, friend!")) << "no name yet: the word that stands for it";
    EXPECT_FALSE(ActionShowGetFacebookAward::ReadyShowAction);
    RunSeconds(4);
    award->CloseWindowAction();
    ASSERT_TRUE(RunUntil([&] { return award->IsWindowCompletelyClosed(); }, 10));

    ASSERT_TRUE(TapUntil([&] { return name->IsWindowVisible(); }));
    RunSeconds(1);
    Answer("Robin");
    ASSERT_TRUE(TapUntil([] { return !ActionManager::IsRunning(); }));
    EXPECT_TRUE(Shows("Welcome to Orvandel, Robin!"));
    EXPECT_EQ(game->GetUserInput("name"), "Robin");
    EXPECT_EQ(game->GetCoins(), coins) << "the login pays the coins, the award only shows them";
    EXPECT_TRUE(Progress().EverShowInputDialog) << "the town does not ask again after level 7";
    EXPECT_TRUE(dialogue->IsWindowCompletelyClosed());
    EXPECT_TRUE(IsShown("Top"));
}

TEST_F(BuiltInDialoguesTest, TheNameQuestionLeftUnansweredKeepsTheWordThatFitsAndTheRubbleDialogueEnds)
{
    ASSERT_TRUE(dialogue && name);
    game->StartRoutine(ActionManager::StartInputDialogStageLevel8(false));
    ASSERT_TRUE(TapUntil([&] { return name->IsWindowVisible(); }));
    RunSeconds(1);
    name->OnClickCloseBtn();
    ASSERT_TRUE(TapUntil([] { return !ActionManager::IsRunning(); }));
    EXPECT_TRUE(Shows("Welcome to Orvandel, friend!"));
    EXPECT_EQ(game->GetUserInput("name").value_or(""), "");

    // Given later, the name shows in the dialogues after it.
    game->SetUserInput("name", "Robin");
    // Drops the lines of the first dialogue, so that Shows can find the words in the second one
    // alone.
    lines.clear();
    ActionManager::ShowFirstOpenDebrisDialog();
    ASSERT_TRUE(TapUntil([] { return !ActionManager::IsRunning(); }));
    EXPECT_TRUE(Shows("Thank you, Robin."));
    EXPECT_TRUE(dialogue->IsWindowCompletelyClosed());
    EXPECT_TRUE(IsShown("Top"));
}
