#pragma once

#include "core/Basics.h"
#include "cutscenes/IActionOwner.h"
#include "engine/data/OrderedMap.h"

#include <optional>

class ActionStage;

namespace Passers {
class PassersData;
}

/// The idle life of a town character between cutscenes: it loads a set of stages chosen by its name, the chapter
/// and the situation (game start, after a level, a tap, the default), draws one by weight, plays it to its end and
/// draws again.
class MainCharacterAI : public Component, public IActionOwner {
public:
    using Stage = std::shared_ptr<ActionStage>;

    static constexpr char CONFIG_PATH[] = "CharacterActions";
    static constexpr char ACTION_SCRIPTABLE_PATH[] = "CharacterActionsScriptableObjects";
    static constexpr char ACTIONS_DEFAULT[] = "DefaultIdle";
    static constexpr char ACTIONS_START_GAME[] = "OnStartGame";
    static constexpr char ACTIONS_AFTER_MATCH3[] = "OnReturnFromMatch3";
    static constexpr char ACTIONS_CLICK[] = "ClickActions";
    static constexpr char ACTIONS_AFTER_MATCH3_WIN[] = "OnMatch3Win";
    static constexpr char ACTIONS_AFTER_MATCH3_LOSE[] = "OnMatch3Lose";
    /// How often, in seconds, the loaded stages' conditions are tested again.
    static constexpr float ConditionInterval = 1;

    static void Describe(TypeBuilder<MainCharacterAI>& type);

    /// The opening scenes, played once, or else the default set.
    void LoadStartGameActions();
    /// One scene of the set for a won or lost level, then the default set.
    void LoadAfterMatch3Actions(bool win);
    /// The default set of the chapter and day; false when it does not exist.
    bool LoadDefaultActions();
    /// Puts the tap set in place of the loaded set and the queue.
    void LoadClickActions();
    /// Adds the stages of an idle asset whose names are new; false when there is no such asset.
    bool AddActionStage(const std::string& path, bool cache);
    /// The stages of an idle asset, made this character's; none when there is no such asset or it cannot be read.
    std::optional<std::vector<Stage>> ReadActionStagesFromAsset(const std::string& path);
    bool HasActionStages(const std::string& path) const;
    void RemoveActionsStage(const std::string& name) { AvailableActions.erase(name); }
    /// Queues a stage whose conditions hold; with `reset` the queue is emptied first.
    void AddStageToActionQueue(Stage stage, bool reset);
    /// The name of a set with the chapter's suffix.
    std::string GetDefaultActionName(const std::string& name) const;

    void StartIdle() { AiIsRunning = true; }
    /// Pausing ends the queued stages at once and drops the set; resuming draws again.
    void Pause(bool paused);
    /// Disabling stops the queued stages.
    void Enable(bool enabled);
    /// Stops the queued stages and the idle life.
    void Finish();
    void ClearActions();
    /// Stops the stage under way, such as when the walker finds no way.
    void BreakStage();
    /// A tap on the character: one scene of its tap set, before anything else.
    void StartClickAction();
    /// The first queued stage, or none.
    Stage GetCurrentAction() const;
    /// Draws when nothing is queued, and starts the first queued stage.
    Stage GetNextAction();
    void RestoreFromCache();
    /// Draws one of the loaded stages by weight and queues a copy.
    void AddRandomActionToQueue();

    bool TryRenameCharacterName(std::string& name) override;

    void OnStart() override;
    void OnDisable() override;
    void Update() override;

    /// For passers-by: the kind whose own idle scenes they play.
    Asset<Passers::PassersData> passerData;
    /// The first stage of each name.
    engine::OrderedMap<std::string, Stage> AvailableActions;
    /// The stages to play; the first is the current one.
    std::vector<Stage> ActionQueue;
    /// Reacts to level results and is the town's main character.
    bool MainCharacter = false;
    bool AiIsRunning = false;
    bool IsPaused = false;
    bool IsEnabled = true;
    /// The default set's name carries no chapter.
    bool IgnoreChapter = false;
    std::string characterName;
    /// When set, the chapter of the set names.
    std::string idleChapter;
    std::string currentActionName;
    std::string currentActionStage;
    std::string currentClickStageName;
    /// The tap reaction under way.
    Stage currentClickStage;

private:
    /// The name before its first blank, so that "Lion 2" idles as "Lion".
    std::string BaseName() const;
    void StopQueuedStages();

    Stage _previousStage;
    /// The tap set while its reaction runs: the reaction's actions find their stage, and through it this character,
    /// in it.
    engine::OrderedMap<std::string, Stage> _clickSet;
    float _conditionTimer = 0;
    /// Back to the default set after the current stage.
    bool _ClearAfterRun = false;
    /// Each eligible stage's name, as many times as its weight.
    std::vector<std::string> _keys;
};
