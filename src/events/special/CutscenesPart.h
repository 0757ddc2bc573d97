#pragma once

#include "events/special/EventPart.h"

class LevelEventPart;
class QuestObject;

/// Cutscenes that play as the player gets along the event's level track, at most one per return to the town.
class CutscenesPart : public EventPart {
public:
    /// A cutscene of the track and the level after which it plays.
    struct CutSceneData {
        static void Describe(engine::TypeBuilder<CutSceneData>& type);

        bool Viewed() const { return m_Viewed; }
        void SetViewed(bool value) { m_Viewed = value; }

        engine::Asset<QuestObject> cutScene;
        int level = 0;

    private:
        bool m_Viewed = false;
    };

    static void Describe(engine::TypeBuilder<CutscenesPart>& type);

    void OnInit() override;
    void UpdateEvent() override;
    /// Writes the positions of the cutscenes seen.
    void Save(SEvent& sEvent) const override;
    void Load(const SEvent& sEvent) override;
    bool WaitsForTown() const override { return m_WaitingForTown; }

    /// Plays the first unseen cutscene that the player's level on the track has passed. Before the town is there to
    /// show it, as at the game's start, it waits for the next return to the town.
    bool TryStartCutScenesOnStart();
    /// After a won level of the track: plays the first unseen cutscene below the level just played.
    void TryStartCutScenes();

    std::vector<CutSceneData> cutScenesData;

private:
    /// Plays the first unseen entry below `level` and marks it seen; false when there is none to play now.
    bool PlayFirstBelow(int level);

    std::shared_ptr<LevelEventPart> m_LevelPart;
    bool m_WaitingForTown = false;
};
