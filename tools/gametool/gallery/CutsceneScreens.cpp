/*
 * Plays short pieces of cutscene on the real town map: dialogue, speech bubbles and the blackout.
 * Every sample begins with ShowTown, which loads the map scene and returns its game screen, and
 * the rest is reached from there or from the main UI controller. The waits between calls are part
 * of the staging, as they give scene loading and animations time to run before the next call.
 */
#include "cutscenes/UICharacterDialogueWindow.h"
#include "cutscenes/blackout/UIBlackoutScreen.h"
#include "cutscenes/bubbles/UIBubble.h"
#include "cutscenes/bubbles/UIBubbles.h"
#include "cutscenes/bubbles/UIDialogueBubble.h"
#include "cutscenes/bubbles/UIIconsBubble.h"
#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/WindowSamples.h"
#include "town/characters/BaseCharacter.h"

namespace gametool {
namespace {

// The managers are created before the scene that is loaded on top of them, and the game screen is
// read last, after the map has had 1.5 seconds to come up. Calling Stand before this would find no
// town to add the character to.
Ref<UIGameWindow> ShowTown()
{
    CreatePersistentManagers();
    engine::Scenes::Load(UIConstants::WINDOW_SCENE_MAP);
    Wait(1.5);
    return GameController::Instance()->GameUI;
}

/// Someone standing on the town map, with the point for bubbles over their head.
Ref<BaseCharacter> Stand(const std::string& name, Vec3 position)
{
    const Ref<SceneObject> body = SceneObject::Create(name);
    body->SetWorldPosition(position);
    const Ref<BaseCharacter> character = body->AddComponent<BaseCharacter>();
    // The same name labels the scene object and identifies the character to the game.
    character->characterName = name;
    character->dialogueOffset = {0, 1.2f, 0};
    // Makes the character known to the game controller; creating the scene object alone doesn't do
    // that.
    GameController::Instance()->AddCharacter(character);
    return character;
}

/// The mayor speaks to the helper, whose portrait steps back to listen.
void ShowDialogue()
{
    const Ref<UIGameWindow> town = ShowTown();
    Stand("Mayor", {-1.5f, 2, 0});
    town->OpenCutScene();
    const auto window =
        UIMainController::Instance()->GetWindow<UICharacterDialogueWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE);
    // Gives the cutscene half a second to open before the panel is shown over it.
    Wait(0.5);
    window->ShowDialoguePanel();
    // Each side gets its portrait before its Show animation, so no side comes in without a
    // picture.
    window->ChangeDialogueSprite("Left", DialogueGameObjectSpriteType::Default, "Mayor");
    window->ChangeDialogueSprite("Right", DialogueGameObjectSpriteType::Default, "Helper");
    window->PlayDialogueAnimation("Left", DialogueObjectActionType::Show, "");
    window->PlayDialogueAnimation("Right", DialogueObjectActionType::Show, "");
    Wait(0.5);
    // Runs after both portraits have had half a second to appear. The speaker comes forward and
    // the listener steps back, which has to agree with the name and the side given to
    // ShowDialogText.
    window->PlayDialogueAnimation("Left", DialogueObjectActionType::MakeActive, "");
    window->PlayDialogueAnimation("Right", DialogueObjectActionType::MakePassive, "");
    window->ShowDialogText("Mayor", "Dialogue.Welcome.Mayor", DialogueNamePosition::Left);
    window->ShowAcceptButton({});
    Wait(2.5);
}

/// The baker answers from the right, and the flag shows that her words are all there.
void ShowDialogueRight()
{
    ShowTown()->OpenCutScene();
    const auto window =
        UIMainController::Instance()->GetWindow<UICharacterDialogueWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE);
    Wait(0.5);
    window->ShowDialoguePanel();
    // Two portraits share the one "Couple" place: the mayor as its default sprite and the baker as
    // its back sprite. A single Show animation therefore brings in both.
    window->ChangeDialogueSprite("Couple", DialogueGameObjectSpriteType::Default, "Mayor");
    window->ChangeDialogueSprite("Couple", DialogueGameObjectSpriteType::BackSprite, "Baker");
    window->PlayDialogueAnimation("Couple", DialogueObjectActionType::Show, "");
    // This is a static member, set on the class and not on this window, so it stays on after the
    // sample until something else changes it.
    UICharacterDialogueWindow::showFlag = true;
    window->ShowDialogText("Baker", "Dialogue.Welcome.Baker", DialogueNamePosition::Right);
    Wait(2.5);
}

/// A phrase and a row of icons over two townsfolk.
void ShowBubbles()
{
    const Ref<UIGameWindow> town = ShowTown();
    town->bubbles->ShowBubble<UIDialogueBubble>(Stand("Baker", {-2, 1, 0}),
                                                "When will somebody fix that roof of mine?");
    // The icons are named in one string, separated by spaces, so this row has three.
    town->bubbles->ShowBubble<UIIconsBubble>(Stand("Helper", {2, -2, 0}), "house warning meat");
    town->bubbles->ShowBubble<UIDialogueBubble>(Stand("Mayor", {1.5f, 3.5f, 0}), "Hello!");
    Wait(1);
}

/// The blinds closed, with a line in the dark.
void ShowBlackout()
{
    ShowTown()->blackoutScreen->Show("Blackout.NextMorning");
    Wait(2);
}

// Plain entries without WindowSample, since each function loads the town and fetches what it needs
// instead of being handed an opened stage and a window.
const Registered<GalleryEntry> entries{
    {"windows/CharacterDialogue", ShowDialogue},
    {"windows/CharacterDialogue-right", ShowDialogueRight},
    {"town/Bubbles", ShowBubbles},
    {"town/Blackout", ShowBlackout},
};

} // namespace
} // namespace gametool
