/*
 * Drives the name popup through typing, submitting, closing and the keys, and checks what its
 * callback reports. A report puts its kind into the inherited `reports` and its text into `texts`,
 * so the same index in both lists belongs to one report. An unchanged size of `reports` therefore
 * shows that the window kept silent. The last test follows a submission further, into the player's
 * progress and the dialogue it starts.
 */
#include "social/profile/UIUserInputWindow.h"

#include "cutscenes/ActionManager.h"
#include "cutscenes/ActionStageNode.h"
#include "cutscenes/QuestObject.h"
#include "cutscenes/actions/ActionStartMatch3.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/InputField.h"
#include "player/StorageController.h"
#include "support/WindowTest.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

class UIUserInputWindowTest : public WindowTest {
protected:
    Ref<UIUserInputWindow> Window() { return manager->GetWindow<UIUserInputWindow>(UIConstants::POPUP_USER_INPUT); }
    Ref<InputField> Entry() { return Window()->Owner()->FindDescendant("Entry")->GetComponent<InputField>(); }
    // Opens the popup and waits until it has had time to appear. The any_cast throws unless the
    // report carries a std::string, so a skipped popup has to bring one too, even if empty.
    void Open(const std::string& initial = "")
    {
        Window()->OpenPopup(
            [this](const PopupCallbackParameters& result) {
                reports.push_back(result.CallbackType);
                texts.push_back(std::any_cast<std::string>(result.CustomData));
            },
            UserInputPopupParameters{.Text = "What is your name?", .CharacterLimit = 15, .InitialValue = initial});
        gametool::Wait(1);
    }

    std::vector<std::string> texts;
};

TEST_F(UIUserInputWindowTest, SpacesMayNeitherLeadNorFollowEachOther)
{
    Open();
    struct Case {
        std::string text;
        int position;
        char32_t typed;
        bool accepted;
    };
    // U'\0' stands for a refused character. At 3 in "Ann Lee" a space would land before the
    // existing one, at 4 in "Ann " after it, and both are refused; in "AnnLee" it has letters on
    // both sides and passes. Positions count characters, not bytes: 3 is the end of "Zoë", though
    // its last letter takes two bytes in UTF-8.
    for (const Case& c : std::vector<Case>{{"", 0, U' ', false},
                                           {"Ann", 0, U' ', false},
                                           {"Ann ", 4, U' ', false},
                                           {"Ann Lee", 3, U' ', false},
                                           {"AnnLee", 3, U' ', true},
                                           {"Zoë", 3, U'Å', true},
                                           {"", 0, U'7', true}})
        EXPECT_EQ(Window()->OnValidateInput(c.text, c.position, c.typed), c.accepted ? c.typed : U'\0')
            << c.text << " " << c.position;
    EXPECT_EQ(Entry()->characterLimit, 15);
}

TEST_F(UIUserInputWindowTest, ASubmittedNameLosesItsApostrophesAndAnEmptyOneStaysOpen)
{
    // Looks the button up anew at each call, so the colour is the current one: grey while the
    // field is empty, white once it holds text.
    const auto tint = [&] { return Window()->Owner()->FindDescendant("Submit")->GetComponent<Image>()->color; };
    Open();
    EXPECT_EQ(tint(), Color(0.5f, 0.5f, 0.5f, 1));
    // Three apostrophes count as text, so the button lights up. They are taken out only on
    // submission, which leaves nothing: no report is made, the window stays, and the field and the
    // button go back to their empty state.
    Entry()->SetText("'''");
    EXPECT_EQ(tint(), Color::White());
    Window()->OnSubmitButtonClick();
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(Window()->IsWindowVisible());
    EXPECT_EQ(Entry()->GetText(), "");
    EXPECT_EQ(tint(), Color(0.5f, 0.5f, 0.5f, 1));

    Entry()->SetText("O'Neil");
    Window()->OnSubmitButtonClick();
    EXPECT_EQ(reports, std::vector{PopupCallbackType::Accepted});
    EXPECT_EQ(texts, std::vector<std::string>{"ONeil"});
    gametool::Wait(1);
    EXPECT_FALSE(Window()->IsWindowVisible());

    // The close button must not pass on the "Robin" in the field; a skip comes with an empty text.
    Open("Robin");
    Window()->OnClickCloseBtn();
    EXPECT_EQ(reports.back(), PopupCallbackType::Skip);
    EXPECT_EQ(texts.back(), "");
}

TEST_F(UIUserInputWindowTest, TheBackKeySubmitsTheTextItStartedWith)
{
    Open("Robin");
    // The typed "Rob" is dropped by the back key, which reports the initial value instead.
    Entry()->SetText("Rob");
    gametool::Play("back");
    EXPECT_EQ(reports, std::vector{PopupCallbackType::Accepted});
    EXPECT_EQ(texts, std::vector<std::string>{"Robin"});

    gametool::Wait(1);
    // Without an initial value the back key has nothing to submit, so the window stays open and
    // the count of reports remains 1.
    Open();
    gametool::Play("back");
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(Window()->IsWindowVisible());
}

TEST_F(UIUserInputWindowTest, TheEnterKeySubmitsAsSoonAsTheWindowShows)
{
    // Opened by hand because Open() also waits, which would let the opening finish. After a single
    // frame the window is still on its way, and the key must work already then.
    Window()->OpenPopup(
        [this](const PopupCallbackParameters& result) {
            reports.push_back(result.CallbackType);
            texts.push_back(std::any_cast<std::string>(result.CustomData));
        },
        UserInputPopupParameters{.Text = "Name?", .CharacterLimit = 15, .InitialValue = "Robin"});
    gametool::Play("frames 1");
    ASSERT_FALSE(Window()->IsWindowCompletelyOpen());
    gametool::Play("key enter");
    EXPECT_EQ(reports, std::vector{PopupCallbackType::Accepted});
    EXPECT_EQ(texts, std::vector<std::string>{"Robin"});

    // A closed window takes no more keys.
    gametool::Wait(1);
    gametool::Play("key enter");
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(UIUserInputWindowTest, UntilTheNameDialogueHasPlayedASubmissionStartsItAtTheHighestLevel)
{
    // Level 2 differs from both levels set in the progress below, so the change to 9 can only come
    // from the submission.
    AddAsset("SettingsBundles/ActionsScriptableObjects/AskName.asset", R"({"type": "QuestObject", "stage": [
        {"type": "ActionStageNode", "action": [{"type": "StartMatch3Node", "Level": 2}]}]})");
    const auto dialogue = Assets::Load<QuestObject>("SettingsBundles/ActionsScriptableObjects/AskName");
    ActionManager::Instance()->InputDialogStageLevel7 = dialogue;
    // Shares the node with the loaded dialogue, so what the submission writes into the node can be
    // read through this pointer.
    const auto level = std::dynamic_pointer_cast<StartMatch3Node>(dialogue->stage.front()->action.front());
    ProgressData& progress = StorageController::Instance()->Progress();
    // The highest and the current level differ on purpose: it then shows which of them the
    // dialogue takes.
    progress.MaxMatch3Level = 9;
    progress.Match3Level = 3;
    Open();
    // Closing is no submission, so the current level stays at 3 and the dialogue remains due.
    Window()->OnClickCloseBtn();
    EXPECT_EQ(progress.Match3Level, 3);

    Open();
    Entry()->SetText("Robin");
    Window()->OnSubmitButtonClick();
    EXPECT_EQ(progress.Match3Level, 9);
    EXPECT_EQ(level->Level, 9);

    // With the dialogue marked as shown, a submission leaves the level alone. The highest level is
    // raised to 12 so that a second start would show as 12 instead of 9.
    progress.EverShowInputDialog = true;
    progress.MaxMatch3Level = 12;
    gametool::Wait(1);
    Open();
    Entry()->SetText("Robin");
    Window()->OnSubmitButtonClick();
    EXPECT_EQ(progress.Match3Level, 9);
}

} // namespace
