#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"
#include "match3/level/Match3Type.h"

struct StartMatch3Fields {
    ::Match3Type Match3Type = ::Match3Type::Default;
    std::string Match3Key;
    int Level = 0;
};

/// Plays a level from the cutscene and waits until a level is won; a lost one keeps it waiting. The runner is paused
/// while the level runs.
class ActionStartMatch3 : public ActionBase, public StartMatch3Fields {
public:
    void Start() override;
    void Finish() override;
    /// A skipped step still starts its level, unless it had already started it.
    void ForceFinish() override;
    void StartMatch3();
    void OnMatch3Completed(bool win);
};

/// Opens the task window of the player's current level and waits until a level ends, won or lost. A window that the
/// player closes without starting its level ends the wait too, however it is closed.
class ActionOpenMatch3Window : public ActionBase {
public:
    void Start() override;
    void Finish() override;
    void ForceFinish() override;
    void Update() override;
    void StartMatch3();
    void OnMatch3Completed(bool win);

private:
    /// The window was found closed at the last update.
    bool sawClosed = false;
};

/// A stored `ActionStartMatch3`. It has no kind word of its own and does not pass `DoNotWaitForFinish` on.
class StartMatch3Node : public StoredAction<ActionStartMatch3, StartMatch3Fields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<StartMatch3Node>& type);
};

/// A stored `ActionOpenMatch3Window`. It has no kind word of its own and does not pass `DoNotWaitForFinish` on.
class OpenMatch3WindowNode : public StoredAction<ActionOpenMatch3Window, NoStoredFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<OpenMatch3WindowNode>& type);
};
