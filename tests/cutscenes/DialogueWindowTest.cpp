/*
 * Checks the dialogue window without the cutscene runner: splitting and typing of texts, taps,
 * name plates, the speaker's bubble and the portraits. The fixture opens the window through the
 * town screen and lets it finish opening, so the tests begin with an open window that has no text.
 * `Show` starts a text, which is typed over the following frames; a test stops partway to look at
 * the typing or calls `TypeOut`, whose 3 seconds far exceed the longest text at 0.01 seconds a
 * letter.
 */
#include "cutscenes/UICharacterDialogueWindow.h"

#include "cutscenes/bubbles/UIDialogueBubble.h"
#include "cutscenes/dialogue/BaseDialogueGameObject.h"
#include "cutscenes/dialogue/TweenDialogueGameObject.h"
#include "engine/ui/Text.h"
#include "support/TownTest.h"
#include "town/characters/BaseCharacter.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

/// The name as the placeholder shows it when the player has typed none.
constexpr char Name[] = "<color=#C8400AFF>friend</color>";

class DialogueWindowTest : public TownTest {
protected:
    DialogueWindowTest()
    {
        window =
            UIMainController::Instance()->GetWindow<UICharacterDialogueWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE);
        // The window is opened through the screen, not directly, which makes it the screen's
        // child; half a second covers the opening.
        screen->OpenCutScene();
        RunSeconds(0.5);
    }

    void Show(const std::string& key, const std::string& speaker = "Mayor",
              DialogueNamePosition side = DialogueNamePosition::Left)
    {
        window->ShowDialogText(speaker, key, side);
    }
    std::string Typed() const { return window->dialogueTextElement->GetText(); }
    /// Lets the typing run to its end.
    static void TypeOut() { RunSeconds(3); }

    // Adds a bare character to the game, without walker or AI. Its `characterName` is what links
    // it to the speaker of a text.
    Ref<BaseCharacter> Register(const std::string& name)
    {
        const Ref<BaseCharacter> character = SceneObject::Create(name)->AddComponent<BaseCharacter>();
        character->characterName = name;
        game->AddCharacter(character);
        return character;
    }

    Ref<UICharacterDialogueWindow> window;
};

TEST_F(DialogueWindowTest, OpensAsTheTownScreensChildWithTheSkipButtonAndNoAcceptArea)
{
    EXPECT_TRUE(window->IsWindowCompletelyOpen());
    EXPECT_EQ(window->ParentWindow, Ref<UIBaseWindow>(screen));
    EXPECT_TRUE(window->skipButton->IsActive());
    EXPECT_FALSE(window->goAcceptButton->IsActive());
    EXPECT_FALSE(window->IsDialoguePanelShown());
}

TEST_F(DialogueWindowTest, SplitsATextAtItsColourTags)
{
    struct Case {
        const char* key;
        std::vector<std::pair<std::string, std::string>> segments;
    };
    // Each piece is a text with its colour, empty for plain text. A text that ends with a coloured
    // word still gets a last plain piece, which is empty.
    const Case cases[] = {
        {"Dialogue.Welcome.Baker", {{"The bakery roof leaks, and my ovens are cold. Could you help us mend it?", ""}}},
        {"Dialogue.Welcome.Mayor",
         {{"Welcome to Orvandel, ", ""}, {"friend", "#C8400AFF"}, {"! Our little town has seen better days.", ""}}},
        {"Dialogue.Thanks.Baker", {{"Thank you so much, ", ""}, {"friend", "#C8400AFF"}, {"", ""}}},
    };
    for (const Case& c : cases) {
        Show(c.key);
        std::vector<std::pair<std::string, std::string>> segments;
        // The two maps share their keys, so every piece needs a colour entry, even an empty one.
        // The comparison also relies on the keys running in the order of the text.
        for (const auto& [key, text] : window->intToText)
            segments.emplace_back(text, window->intToColor.at(key));
        EXPECT_EQ(segments, c.segments) << c.key;
    }
}

TEST_F(DialogueWindowTest, TypesLetterByLetterWithAPartWordAlreadyInItsColour)
{
    Show("Dialogue.Welcome.Mayor");
    EXPECT_EQ(window->dialogueTextElement->VisibleCharacters(), 0);
    // "Welcome to Orvandel, " has 21 letters and "friend" the next six, so at 23 two letters of
    // the name are out. The run stops at the first frame that reaches 23, before the name is
    // complete.
    ASSERT_TRUE(RunUntil([&] { return window->showCharIndex >= 23; }));
    // Part of the name, already in its colour.
    const std::string prefix = "Welcome to Orvandel, <color=#C8400AFF>";
    EXPECT_EQ(Typed().substr(0, prefix.size()), prefix);
    // The closing tag is there although the word is unfinished; otherwise the raw opening tag
    // would have no end while the name is typed.
    EXPECT_TRUE(Typed().ends_with("</color>"));
    EXPECT_LT(Typed().size(), prefix.size() + std::string("friend</color>").size());
    TypeOut();
    EXPECT_EQ(Typed(), std::string("Welcome to Orvandel, ") + Name + "! Our little town has seen better days.");
    EXPECT_GE(window->dialogueTextElement->VisibleCharacters(), window->dialogueTextElement->CharacterCount());
}

TEST_F(DialogueWindowTest, ATextThatEndsWithAColouredWordStaysWholeOnceTyped)
{
    // The piece after the name is empty, so the typing ends right at the closing tag, where the
    // last coloured letters could be lost.
    Show("Dialogue.Thanks.Baker");
    TypeOut();
    EXPECT_EQ(Typed(), std::string("Thank you so much, ") + Name);
}

TEST_F(DialogueWindowTest, TheFlagShowsOnceAtTheEndOfTheMarkedText)
{
    // The mark is static, so it belongs to no single text: the next one that is typed to its end
    // uses it up.
    UICharacterDialogueWindow::showFlag = true;
    Show("Dialogue.Welcome.Baker");
    // At 0.01 seconds a letter, about 20 of the 72 letters are out, so the flag must still be
    // hidden.
    RunSeconds(0.2);
    EXPECT_FALSE(window->FlagObj->IsActiveSelf());
    TypeOut();
    EXPECT_TRUE(window->FlagObj->IsActiveSelf());
    EXPECT_FALSE(UICharacterDialogueWindow::showFlag);

    // The flag is hidden by hand, so if it is active after the second text, that text has turned
    // it on again.
    window->FlagObj->SetActive(false);
    Show("Dialogue.Welcome.Mayor");
    TypeOut();
    EXPECT_FALSE(window->FlagObj->IsActiveSelf());
}

TEST_F(DialogueWindowTest, ANewTextTakesOverTheTypingOfTheLastOne)
{
    Show("Dialogue.Welcome.Mayor");
    RunSeconds(0.1);
    Show("Dialogue.Welcome.Baker", "Baker", DialogueNamePosition::Right);
    const int start = window->showCharIndex;
    // A tenth of a second makes about 10 steps. The limit of 12 allows for uneven frames, while
    // two typings running at once would make about 20.
    RunSeconds(0.1);
    // One step each 0.01 seconds, not two.
    EXPECT_LE(window->showCharIndex - start, 12);
    TypeOut();
    EXPECT_EQ(Typed(), "The bakery roof leaks, and my ovens are cold. Could you help us mend it?");
    EXPECT_FALSE(window->dialogueTweeneer.IsPlaying());
}

TEST_F(DialogueWindowTest, TheFirstTapShowsTheWholeTextAndTheNextRunsTheCallback)
{
    int calls = 0;
    Show("Dialogue.Welcome.Mayor");
    window->ShowAcceptButton([&] { ++calls; });
    // Two frames leave most of the text untyped, so the first tap has something to complete.
    RunFrames(2);
    // The result tells whether the tap was used. Completing the text uses it up, so the callback
    // must wait for the next one.
    EXPECT_TRUE(window->OnAcceptedButtonClick());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(window->dialogueTextElement->VisibleCharacters(), static_cast<int>(window->dialogText.size()));
    EXPECT_TRUE(window->OnAcceptedButtonClick());
    EXPECT_EQ(calls, 1);
    // The accept area goes away with the callback, so a further tap cannot run it twice.
    EXPECT_FALSE(window->goAcceptButton->IsActive());
    // Nothing is left to take a tap.
    EXPECT_FALSE(window->OnAcceptedButtonClick());
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogueWindowTest, TheBackKeyTapsAndNeverCloses)
{
    int calls = 0;
    Show("Dialogue.Welcome.Baker");
    // The text is typed out first; otherwise the back key would only complete it and the callback
    // would not run yet.
    TypeOut();
    window->ShowAcceptButton([&] { ++calls; });
    window->TryCloseWindowByEscapeButton();
    EXPECT_EQ(calls, 1);
    // Now no callback is left for the key, which is when a window might close instead; a dialogue
    // closed this way would strand its cutscene.
    window->TryCloseWindowByEscapeButton();
    RunSeconds(0.5);
    EXPECT_TRUE(window->IsWindowCompletelyOpen());
}

TEST_F(DialogueWindowTest, TheNamePlateFollowsTheSideAndNamesIgnoreCase)
{
    window->SetNameText("MAYOR", DialogueNamePosition::Left);
    EXPECT_EQ(window->characterNameTextElement->GetText(), "Mayor Bruno");
    EXPECT_TRUE(window->goCharacterNameLeft->IsActiveSelf());
    EXPECT_FALSE(window->goCharacterNameRight->IsActiveSelf());
    window->SetNameText("baker", DialogueNamePosition::Right);
    EXPECT_EQ(window->characterNameRightTextElement->GetText(), "Hazel");
    EXPECT_FALSE(window->goCharacterNameLeft->IsActiveSelf());
    EXPECT_TRUE(window->goCharacterNameRight->IsActiveSelf());
    // The name is put in lower case before it becomes part of the key, which is why "MAYOR" and
    // "baker" are found above. A name without a translation gives its key between marks.
    EXPECT_EQ(UICharacterDialogueWindow::GetLocalizedCharacterName("Nobody"), "#!#CharacterName.nobody#!#");
}

TEST_F(DialogueWindowTest, ATownCharacterWhoSpeaksGetsTheDotsBubble)
{
    Register("Mayor");
    // The baker speaks first, while the bubble is still hidden, and is not registered. Only the
    // mayor is, so the bubble may appear just for him.
    Show("Dialogue.Welcome.Baker", "Baker");
    EXPECT_FALSE(screen->dialogueBubble->Owner()->IsActiveSelf());
    Show("Dialogue.Welcome.Mayor", "Mayor");
    EXPECT_TRUE(screen->dialogueBubble->Owner()->IsActiveSelf());
    EXPECT_EQ(screen->dialogueBubble->dialogueTextElement->GetText(), "...");
    EXPECT_EQ(window->DialogueBubble(), screen->dialogueBubble);
}

TEST_F(DialogueWindowTest, DialogueObjectsAreMadeOnceAndGoWithTheWindow)
{
    // Asking whether something plays must not create the portrait, so the root is still empty
    // afterwards.
    EXPECT_FALSE(window->IsAnimationPlaying("Left"));
    EXPECT_EQ(window->dialogueObjectsRoot->ChildCount(), 0);

    const Ref<BaseDialogueGameObject> left = window->GetDialogueGO("Left");
    ASSERT_TRUE(left);
    EXPECT_EQ(window->GetDialogueGO("Left"), left);
    EXPECT_TRUE(left->Owner()->IsInside(window->dialogueObjectsRoot));
    window->PlayDialogueAnimation("Left", DialogueObjectActionType::Show, "");
    EXPECT_TRUE(window->IsAnimationPlaying("Left"));
    EXPECT_FALSE(window->GetDialogueGO("Nothing"));

    window->CloseWindow();
    RunSeconds(0.5);
    // Closing destroys the portraits, so the reference held here turns empty. The next request
    // must make a new one and not return the destroyed one.
    EXPECT_FALSE(left);
    EXPECT_FALSE(window->IsAnimationPlaying("Left"));
    const Ref<BaseDialogueGameObject> again = window->GetDialogueGO("Left");
    ASSERT_TRUE(again);
    EXPECT_NE(again, left);
}

TEST_F(DialogueWindowTest, APortraitChangeReplacesOnlyThePortraitOfItsKind)
{
    const auto object = window->GetDialogueGO("Left").As<TweenDialogueGameObject>();
    window->ChangeDialogueSprite("Left", DialogueGameObjectSpriteType::Default, "Mayor");
    window->ChangeDialogueSprite("Left", DialogueGameObjectSpriteType::Default, "Baker");
    window->ChangeDialogueSprite("Left", DialogueGameObjectSpriteType::BackSprite, "Helper");
    // There is no picture for "Nobody", so the one before it, "Helper", must stay. "Baker" above
    // does replace "Mayor", as both are of the default kind, which goes to the left root.
    window->ChangeDialogueSprite("Left", DialogueGameObjectSpriteType::BackSprite, "Nobody");
    RunFrames(1);
    ASSERT_EQ(object->leftImagePrefabRoot->Owner()->ChildCount(), 1);
    EXPECT_EQ(object->leftImagePrefabRoot->Owner()->Child(0)->Name(), "Baker");
    ASSERT_EQ(object->rightImagePrefabRoot->Owner()->ChildCount(), 1);
    EXPECT_EQ(object->rightImagePrefabRoot->Owner()->Child(0)->Name(), "Helper");
}

TEST_F(DialogueWindowTest, ClosingHidesThePanelAndTheFlag)
{
    // Panel and flag are switched on by hand, so only the closing can have switched them off by
    // the last checks.
    window->ShowDialoguePanel();
    EXPECT_TRUE(window->IsDialoguePanelShown());
    window->FlagObj->SetActive(true);
    window->HideCutScene();
    RunSeconds(0.5);
    EXPECT_TRUE(window->IsWindowCompletelyClosed());
    EXPECT_FALSE(window->IsDialoguePanelShown());
    EXPECT_FALSE(window->FlagObj->IsActiveSelf());
}

} // namespace
