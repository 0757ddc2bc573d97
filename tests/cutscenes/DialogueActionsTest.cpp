/*
 * Drives the dialogue, blackout, bubble and word-input actions in the town and checks what they
 * leave on screen. Whole cutscenes go from JSON through `Play` to the runner, which advances them
 * while the test runs frames. Single actions are built and started by the test, which must then
 * call `Update` itself, because no runner owns them. The pauses in `Talk` wait for a tap, so a
 * test that plays it has to tap or skip before `RunToEnd` can succeed.
 */
#include "cutscenes/actions/DialogueActions.h"
#include "cutscenes/CutsceneTest.h"
#include "cutscenes/UICharacterDialogueWindow.h"
#include "cutscenes/actions/ScreenActions.h"
#include "cutscenes/blackout/UIBlackoutScreen.h"
#include "cutscenes/bubbles/UIBubble.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "gametool/script/Script.h"
#include "social/profile/UIUserInputWindow.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

class DialogueActionsTest : public CutsceneTest {
protected:
    DialogueActionsTest()
    {
        // The window is looked up here but checked in the tests, since a googletest `ASSERT_`
        // cannot be used in a constructor.
        dialogue =
            UIMainController::Instance()->GetWindow<UICharacterDialogueWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE);
    }

    /// Two lines, each waiting for a tap, then the end of the dialogue.
    static constexpr char Talk[] = R"([{"type": "ActionStageNode", "action": [
        {"type": "ShowCutSceneNode"},
        {"type": "ShowTextNode", "CharacterName": "Mayor", "Text": "Dialogue.Welcome.Mayor"},
        {"type": "PauseNode", "WaitForAnyKey": true},
        {"type": "ShowTextNode", "CharacterName": "Baker", "Text": "Dialogue.Welcome.Baker", "NamePosition": "Right"},
        {"type": "PauseNode", "WaitForAnyKey": true},
        {"type": "HideTextNode"},
        {"type": "HideCutSceneNode"}]}])";

    Ref<UICharacterDialogueWindow> dialogue;
};

} // namespace

TEST_F(DialogueActionsTest, ADialogueOpensTypesGoesOnWithTapsAndGivesTheTownBackAtItsEnd)
{
    ASSERT_TRUE(dialogue);
    Play(Talk);
    RunSeconds(1);
    EXPECT_TRUE(dialogue->IsWindowCompletelyOpen());
    EXPECT_TRUE(dialogue->IsDialoguePanelShown());
    EXPECT_FALSE(IsShown("Top")) << "the town's controls make way";
    // A tap on a line that is still typing only completes it, and the next one passes the pause,
    // so each line is given two taps.
    dialogue->AcceptButtonClick();
    dialogue->AcceptButtonClick();
    RunSeconds(1);
    EXPECT_TRUE(ActionManager::IsRunning()) << "the second line waits for its tap";
    dialogue->AcceptButtonClick();
    dialogue->AcceptButtonClick();
    ASSERT_TRUE(RunToEnd(5));
    EXPECT_TRUE(dialogue->IsWindowCompletelyClosed());
}

TEST_F(DialogueActionsTest, WindowsThatSendTheTownBackToNoWindowLeaveAPlayingDialogueOpen)
{
    // The settings' back key and a window that hands the town its default panel again both switch the town to no
    // child window; closing the dialogue then would leave its cutscene waiting for ever on a tap.
    ASSERT_TRUE(dialogue);
    const auto settings = UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::WINDOW_SETTINGS);
    ASSERT_TRUE(settings);
    // The text of each pair labels the failures of its round. `gametool::Play` runs a tool script
    // and is not the fixture's `Play`, which starts a cutscene.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the settings' back key", [] { gametool::Play("back\nwait-for closed Settings"); }},
        {"the default panel", [this] { screen->ShowDefaultPanel(); }},
    };
    for (const auto& [way, sendBack] : ways) {
        // The settings open before the cutscene starts, so both ways of going back are tried with
        // the dialogue opened after them.
        settings->OpenWindow();
        RunSeconds(1);
        Play(Talk);
        RunSeconds(1);
        ASSERT_TRUE(dialogue->IsWindowCompletelyOpen()) << way;
        sendBack();
        RunSeconds(1);
        EXPECT_TRUE(dialogue->IsWindowCompletelyOpen()) << way;
        // Two lines with at most two taps each need four taps, so six leave a margin. The loop
        // stops once the runner is done, and the second after each tap gives the next line time to
        // appear.
        for (int tap = 0; tap < 6 && ActionManager::IsRunning(); ++tap) {
            dialogue->AcceptButtonClick();
            RunSeconds(1);
        }
        EXPECT_TRUE(RunToEnd(5)) << way;
        EXPECT_TRUE(IsShown("Top")) << way;
        // One way closes the settings itself and the other may not, so they are closed here if
        // still visible and the next round opens them afresh.
        if (settings->IsWindowVisible())
            settings->CloseWindow();
        RunSeconds(1);
    }
}

TEST_F(DialogueActionsTest, ACutsceneThatEndsWithoutItsClosingActionsStillGivesTheTownBack)
{
    // A damaged cutscene may lack its hide actions, and a cutscene read in place of a playing one drops them.
    ASSERT_TRUE(dialogue);
    const Ref<UIBlackoutScreen> blinds = screen->blackoutScreen;
    ASSERT_TRUE(blinds);
    // Short blinds keep the rounds quick: their 0.2 seconds fit well inside the second that is run
    // before the final checks.
    blinds->animDuration = 0.2f;
    // It shows a text and closes the blinds but has no action that hides either. The pause of 0.5
    // seconds keeps it playing at 0.4 seconds, when `end` is called.
    constexpr char Unfinished[] = R"([{"type": "ActionStageNode", "action": [
        {"type": "ShowTextNode", "CharacterName": "Mayor", "Text": "Dialogue.Welcome.Mayor"},
        {"type": "BlackoutScreenNode", "Duration": 0},
        {"type": "PauseNode", "Duration": 0.5}]}])";
    // The replacement only waits. It touches neither text nor blinds, so the cleaning up cannot
    // come from its actions.
    constexpr char Walk[] = R"([{"type": "ActionStageNode", "action": [{"type": "PauseNode", "Duration": 0.5}]}])";
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"no hide actions", [] {}},
        {"replaced while it talks", [this, &Walk] { Play(Walk); }},
    };
    for (const auto& [ending, end] : endings) {
        Play(Unfinished);
        RunSeconds(0.4);
        ASSERT_TRUE(dialogue->IsWindowVisible()) << ending;
        ASSERT_FALSE(IsShown("Top")) << ending;
        end();
        ASSERT_TRUE(RunToEnd(5)) << ending;
        // The runner can be done before the window has closed and the blinds have opened, so their
        // animations get a second to finish.
        RunSeconds(1);
        EXPECT_TRUE(dialogue->IsWindowCompletelyClosed()) << ending;
        EXPECT_TRUE(IsShown("Top")) << ending << ": the town's controls come back";
        EXPECT_FALSE(blinds->Owner()->IsActive()) << ending << ": the blinds open";
    }
}

TEST_F(DialogueActionsTest, OpeningTheDialogueIsNotWaitedForOnceItClosesUnderIt)
{
    ASSERT_TRUE(dialogue);
    auto show = std::make_shared<ActionShowCutScene>();
    show->Start();
    show->Update();
    EXPECT_TRUE(show->IsRunning()) << "it waits while the window opens";
    // The window is closed while still opening. An action that waited just for a completely open
    // window would then hang, and with it the whole cutscene.
    dialogue->HideCutScene();
    RunSeconds(1);
    show->Update();
    EXPECT_TRUE(show->IsCompleted());
    // No closing action runs in this test, so the town's panel is brought back by hand.
    screen->ShowDefaultPanel();
}

TEST_F(DialogueActionsTest, TheSkipJumpsToTheHiddenTextAndTheDialogueStillEnds)
{
    ASSERT_TRUE(dialogue);
    // The skip is tried at several moments: with 0 it comes before a single frame has run after
    // the start, and the larger counts let the window open and the typing go on first.
    for (int frames : {0, 1, 5, 30, 70}) {
        Play(Talk);
        RunFrames(frames);
        ActionManager::SkipDialogActions();
        ASSERT_TRUE(RunToEnd(5)) << "skipped after " << frames << " frames";
        EXPECT_TRUE(dialogue->IsWindowCompletelyClosed());
        // The next round plays in the same window, so this one gets half a second to settle.
        RunSeconds(0.5);
    }
}

TEST_F(DialogueActionsTest, TheBlindsCloseForTheirTimeAndASkippedOpeningStillOpensThem)
{
    const Ref<UIBlackoutScreen> blinds = screen->blackoutScreen;
    ASSERT_TRUE(blinds);
    blinds->animDuration = 1;
    auto dark = std::make_shared<ActionBlackoutScreen>();
    dark->TextKey = "Blackout.NextMorning";
    dark->Duration = 2;
    dark->Start();
    // The condition does the work as well as the check: each time it is evaluated it updates the
    // action, which would otherwise not advance.
    ASSERT_TRUE(RunUntil([&] {
        dark->Update();
        return dark->IsCompleted();
    }));
    EXPECT_TRUE(blinds->Owner()->IsActive()) << "they stay closed";

    auto open = std::make_shared<ActionHideBlackoutScreen>();
    // The action is finished by force without ever being started, as happens when a skip reaches
    // an action whose turn has not come. It must open the blinds even so.
    open->ForceFinish();
    // The blinds take 1 second to move, so 1.5 seconds cover the whole opening.
    RunSeconds(1.5);
    EXPECT_FALSE(blinds->Owner()->IsActive()) << "a skip leaves no dark town behind";
}

TEST_F(DialogueActionsTest, BubblesWaitTheirTimeEvenOverNobodyAndGoBackToTheirPool)
{
    Walker("Fox", Vec3(1, 0, 0));
    auto phrase = std::make_shared<ActionShowRandomBubbleText>();
    phrase->CharacterName = "Fox";
    // With a single key the random choice has one outcome, so the text can be checked.
    phrase->TextKeys = {"Phrase.Hello"};
    phrase->Duration = 0.5f;
    phrase->Start();
    const Ref<UIBubble> shown = SceneObject::FindFirst<UIBubble>();
    ASSERT_TRUE(shown);
    EXPECT_THAT(shown->Owner()->GetComponentInChildren<Text>()->GetText(), testing::HasSubstr("Hello!"));
    ASSERT_TRUE(RunUntil([&] {
        phrase->Update();
        return phrase->IsCompleted();
    }));
    RunSeconds(1);
    EXPECT_FALSE(SceneObject::FindFirst<UIBubble>()) << "hidden at its end";

    // Without a character of that name there is nothing to hang a bubble on, yet the action must
    // keep its length, or the actions after it would come too early.
    auto overNobody = std::make_shared<ActionShowBubbleText>();
    overNobody->CharacterName = "Nobody";
    overNobody->TextKey = "Phrase.Hello";
    overNobody->Duration = 0.3f;
    overNobody->Start();
    EXPECT_TRUE(overNobody->IsRunning());
    EXPECT_FALSE(SceneObject::FindFirst<UIBubble>());
    // 0.4 seconds go by without an update, more than the 0.3 asked for, so the single `Update`
    // that follows must find the time over.
    RunSeconds(0.4);
    overNobody->Update();
    EXPECT_TRUE(overNobody->IsCompleted());

    // `TextKeys` stays empty here, so there is no key to choose from; `Start` must cope with that
    // even over a character who exists.
    auto empty = std::make_shared<ActionShowRandomBubbleText>();
    empty->CharacterName = "Fox";
    empty->Start();
    EXPECT_FALSE(SceneObject::FindFirst<UIBubble>()) << "no phrases, no bubble";
}

TEST_F(DialogueActionsTest, WhileADialogueIsOnScreenOnlyTheStorysBubblesShow)
{
    ASSERT_TRUE(dialogue);
    Walker("Fox", Vec3(1, 0, 0));
    Play(Talk);
    RunSeconds(1);
    ASSERT_TRUE(dialogue->IsWindowVisible());
    for (const auto owner : {ActionStage::StageType::Character, ActionStage::StageType::Quest}) {
        auto stage = std::make_shared<ActionStage>();
        stage->Owner = owner;
        auto phrase = std::make_shared<ActionShowBubbleText>();
        phrase->CharacterName = "Fox";
        phrase->TextKey = "Phrase.Hello";
        phrase->Duration = 0.3f;
        // The owner is stored on the stage, so the phrase must be added to it before it starts.
        // The stage itself is not started; the test drives the phrase directly.
        stage->Add(phrase);
        phrase->Start();
        const bool idle = owner == ActionStage::StageType::Character;
        // For `Character`, `idle` is true and no bubble may be found; for `Quest` it is false and
        // one must be.
        EXPECT_EQ(static_cast<bool>(SceneObject::FindFirst<UIBubble>()), !idle)
            << (idle ? "a character's idle phrase waits for the story" : "the story's own phrase shows");
        EXPECT_TRUE(phrase->IsRunning()) << "it waits its time all the same";
        RunSeconds(0.4);
        phrase->Update();
        EXPECT_TRUE(phrase->IsCompleted());
        RunSeconds(0.5);
    }
}

TEST_F(DialogueActionsTest, IconBubblesAreNamedOneAfterAnother)
{
    ShowBubbleIconsNode node;
    // The names are joined with one space. The single icon `none` gives its name as well, not an
    // empty text.
    node.icons = {Icon::house, Icon::warning};
    EXPECT_EQ(node.Icons(), "house warning");
    node.icons = {Icon::none};
    EXPECT_EQ(node.Icons(), "none");
}

TEST_F(DialogueActionsTest, TheWordIsThePlayersOrElseTheDefault)
{
    const auto window = UIMainController::Instance()->GetWindow<UIUserInputWindow>(UIConstants::POPUP_USER_INPUT);
    auto ask = std::make_shared<ActionSetUserString>();
    ask->inputStringKey = "pet";
    ask->defaultValue = "Rex";
    ask->Start();
    ASSERT_TRUE(window->IsWindowVisible());
    // Closing the window without an answer makes the default the stored word. The action takes
    // notice in the `Update` that follows, so checking completion before it would be too early.
    window->OnClickCloseBtn();
    RunSeconds(1);
    ask->Update();
    EXPECT_TRUE(ask->IsCompleted());
    EXPECT_EQ(game->GetUserInput("pet"), "Rex");

    // The key is the same as before, so this also shows that a typed word replaces the stored one:
    // "Rex" becomes "Fido".
    auto named = std::make_shared<ActionSetUserString>();
    named->inputStringKey = "pet";
    named->defaultValue = "Rex";
    named->Start();
    window->Owner()->FindDescendant("Entry")->GetComponent<InputField>()->SetText("Fido");
    window->OnSubmitButtonClick();
    RunSeconds(1);
    named->Update();
    EXPECT_TRUE(named->IsCompleted());
    EXPECT_EQ(game->GetUserInput("pet"), "Fido");
    auto skipped = std::make_shared<ActionSetUserString>();
    skipped->inputStringKey = "toy";
    skipped->defaultValue = "Tom";
    // Skipped before it starts, the action opens no window but still has to store a word, because
    // later texts may use it.
    skipped->ForceFinish();
    EXPECT_EQ(game->GetUserInput("toy"), "Tom");

    // Asked again, the player sees the word given before, and a question left unanswered keeps it.
    auto again = std::make_shared<ActionSetUserString>();
    again->inputStringKey = "pet";
    again->defaultValue = "Rex";
    again->Start();
    EXPECT_EQ(window->Owner()->FindDescendant("Entry")->GetComponent<InputField>()->GetText(), "Fido");
    window->OnClickCloseBtn();
    // The default fills a key that has no word yet: "toy" received "Tom" above, while "pet" must
    // keep "Fido" although the default here is "Rex".
    again->ForceFinish();
    EXPECT_EQ(game->GetUserInput("pet"), "Fido");
}
