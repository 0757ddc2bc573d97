#pragma once

#include "match3/elements/ChipElement.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
class Sprite;
class WorldText;
} // namespace engine

namespace Match3Engine {

/// A coloured chip that counts the moves down, and stops the level at zero.
class CountdownBomb : public ChipElement {
public:
    static void Describe(TypeBuilder<CountdownBomb>& type);

    void SetupCountdownBomb(int colorid);
    /// The level's countdown, and `count` more.
    void SetupDefaultCountdownMoves(int count);
    void AddExtraMoves(int moves);
    /// A move has been made. Under honey, time stands still.
    virtual void RecountCoundDownMoves();

    /// For the bomb on which the player has given up, this is the blast that loses the level.
    virtual Routine DestroyChipFunction();
    /// What follows a lost level: the offer to try again, or the way out.
    static void PostCloseWindowAction();

    void OnCreate() override;
    void OnStart() override { QueueIdleClip(); }

    int CountDownMoves = 0;
    bool isDestroying = false;
    Ref<engine::WorldText> _movesText;

protected:
    virtual Routine DestoryNowRoutine();
    /// Hands it to the goal and frees its cell; false when that has been done before.
    bool CollectAs(int goalId);

    /// The goal id of an ice pack.
    int countDownBombChipType = 0;
    /// A burst for each count, the alarm, and its end.
    Ref<engine::ParticleSystem> _idleParticles, _idleParticlesLoop, _destroyParticles;

private:
    void ShowCalm() const;
    void ShowAlarm() const;
    void ShowEnd() const;
    Routine LargeBlast();

    Ref<engine::SpriteRenderer> SrFrameCircle;
    /// By colour.
    std::vector<Asset<engine::Sprite>> sprites, spritesFrameCircle;
    Ref<engine::ClipPlayer> countAnimation;

    bool _processing = false;
    int _eventCountBorn = 0;
};

} // namespace Match3Engine
