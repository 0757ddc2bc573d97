#pragma once

#include "events/special/EventPart.h"

class QuestObject;

/// A cutscene that an event plays once, while it has started. The bank, if open, makes way for it.
class CutscenePart : public EventPart {
public:
    static void Describe(engine::TypeBuilder<CutscenePart>& type);

    void OnInit() override {}
    /// Plays a cutscene that had to wait for the town.
    void UpdateEvent() override;
    /// Queues the cutscene and starts the runner; nothing once it was seen or before the event has started. Before the
    /// town is there to show it, as at the game's start, it waits for the next return to the town.
    virtual void PlayCutScene();
    /// The runner's queue has ended: the cutscene counts as seen, and the bank comes back if it was closed for it.
    virtual void OnComplete();
    bool WaitsForTown() const override { return m_WaitingForTown; }

    bool Viewed() const { return m_Viewed; }
    void SetViewed(bool value) { m_Viewed = value; }

    engine::Asset<QuestObject> cutScene;

protected:
    bool m_Viewed = false;
    bool m_ShowBankAtFinish = false;
    bool m_WaitingForTown = false;
};

/// Plays its cutscene when the event starts, and then shows the event's popup. A start before the town was there
/// is saved as waiting, so that a game ended before the next return still plays it then.
class StartCutscenePart : public CutscenePart {
public:
    static void Describe(engine::TypeBuilder<StartCutscenePart>& type);

    void StartEvent() override;
    void Save(SEvent& sEvent) const override;
    void Load(const SEvent& sEvent) override;
    /// The popup opens in place of the bank.
    void OnComplete() override;
};

/// Plays its cutscene on the first return to the town after the event has ended.
class EndCutscenePart : public CutscenePart {
public:
    static void Describe(engine::TypeBuilder<EndCutscenePart>& type);

    void EndEvent() override;
    void Save(SEvent& sEvent) const override;
    void Load(const SEvent& sEvent) override;
};
