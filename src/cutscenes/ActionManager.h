#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "cutscenes/IActionOwner.h"

#include <typeinfo>

class ActionStage;
class Quest;
class QuestObject;

/// The cutscene runner: it holds the queue of stages of the cutscenes being played and advances it once a frame. The
/// first stage plays; when it has finished it is removed and the next one starts, and when the queue is empty the
/// runner stops: it raises `OnQueueFinished`, runs the callbacks given to `AddOnFinishCallback` once and saves the
/// game, which it held back while `IsRunning` (the save does nothing during a cutscene).
///
/// There is one runner, kept across scenes; the operations are static and act on it, and make it when needed. It is
/// paused while a level is played and while the town's location loads.
class ActionManager : public MonoSingleton<ActionManager>, public IActionOwner {
public:
    /// The folder of quest cutscenes and of the stages that actions hand to characters.
    static constexpr char ACTION_SCRIPTABLE_PATH[] = "ActionsScriptableObjects";
    /// The built-in dialogue that `StartDialogWithDezoLevel3` plays.
    static constexpr char DIALOG_WITH_DEZO[] = "DialogWithDezoAction";

    static void Describe(TypeBuilder<ActionManager>& type);

    void Init() override;
    void Update() override;

    /// A cutscene is playing. The save does nothing meanwhile.
    /// The level steps of the first stage of a name dialogue start the player's highest level.
    static void StartAtHighestLevel(const Asset<QuestObject>& dialogue);
    static bool IsRunning();
    /// While paused, nothing in the queue advances and characters' idle behaviours stand still.
    static bool IsPaused();

    /// Appends the stages of the cutscene `assetName` of the quests' folder; false when it is missing.
    static bool ReadFromScriptableObject(const std::string& assetName, std::shared_ptr<Quest> parent, bool clear);
    /// The same from another folder. With `clear` the queue is dropped first, without ending its actions. The new
    /// stages play for `parent`; those already queued keep their own quest.
    static bool ReadFromScriptableObject(const std::string& folder, const std::string& assetName,
                                         std::shared_ptr<Quest> parent, bool clear);
    static bool ReadFromScriptableObject(const Asset<QuestObject>& asset, std::shared_ptr<Quest> parent, bool clear);
    /// Queues the stages of a cutscene of the older XML form, the settings XML asset `path` in folder "Actions". Each
    /// stage that reads is queued for `parent`; false when the path is empty, the asset is missing or has no
    /// cutscene, or the read fails.
    static bool ReadXMLList(const std::string& path, std::shared_ptr<Quest> parent);
    /// Reads the cutscene and starts it; false when it cannot be read.
    static bool PlayQuestObject(const Asset<QuestObject>& asset, std::shared_ptr<Quest> parent, bool clear);

    /// Appends the stage that closes a quest's start: the offer to speed up its timer.
    static void AddQuestStartFinalActions(std::shared_ptr<Quest> quest);
    /// Appends the stage that closes a finished quest: its completion is tracked.
    static void AddQuestFinishFinalActions(std::shared_ptr<Quest> quest);

    /// Starts the first queued stage; false when the queue is empty.
    static bool Start();
    /// Ends the queue: drops it, raises `OnQueueFinished`, runs the one-shot callbacks, clears `IsRunning` and saves.
    /// Always true.
    static bool Stop();
    /// Cuts the first stage short and goes on with the next, or stops.
    static void NextStage();
    /// Force-finishes the first stage's actions up to the first one of exactly that class (all of them when none
    /// is). The stage removes them as it updates.
    static void FinishActionYetNotFoundType(const std::type_info& actionType);
    /// The dialogue's skip: the current stage is cut short up to the action that hides the dialogue text.
    static void SkipDialogActions();
    static void Pause(bool value);
    static void Pause() { Pause(true); }
    static void Resume() { Pause(false); }

    /// A callback that the next `Stop` runs once.
    static void AddOnFinishCallback(Action callback);
    /// Raised by every `Stop`, before the one-shot callbacks; `IsRunning` is still true.
    static inline Event<> OnQueueFinished;

    /// Plays the dialogue of the first opened debris.
    static void ShowFirstOpenDebrisDialog();
    /// The dialogue that asks for the player's name; with `userInput` the one after the first Facebook login, which
    /// waits for the profile. Both start at the player's highest level.
    static Routine StartInputDialogStageLevel8(bool userInput);
    /// Loads the built-in dialogue with Dezo; false when it is missing.
    static bool TryGetDialogWithDezoConfig();
    static void StartDialogWithDezoLevel3();

    /// The runner plays for no character.
    bool TryRenameCharacterName(std::string& characterName) override;

    std::vector<std::shared_ptr<ActionStage>> StageQueue;
    /// The built-in dialogues.
    Asset<QuestObject> InputDialogStageLevel7;
    Asset<QuestObject> InputDialogStageLevel8;
    Asset<QuestObject> ShowFirstOpenDebris;
    Asset<QuestObject> ShowDialogWithDezoLevel3;
    /// Notes for whoever debugs a cutscene; the runner does not read them.
    std::string DebugActionList;
    std::string DebugActionName;

private:
    /// The runner, made when there is none.
    static Ref<ActionManager> Runner();
    bool Read(const Asset<QuestObject>& asset, const std::string& assetName, std::shared_ptr<Quest> parent, bool clear);
    void Advance();
    /// Appends the asset's stages and starts the first of them.
    void PlayBuiltIn(const Asset<QuestObject>& asset);
    void StopQueue();

    bool running = false;
    bool _isPaused = false;
    static inline std::vector<Action> OnFinishCallback;
};
