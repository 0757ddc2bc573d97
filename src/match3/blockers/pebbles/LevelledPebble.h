#pragma once

#include "match3/blockers/pebbles/PebbleBase.h"

namespace engine {
class Sprite;
}

namespace Match3Engine {

/// A pebble that cracks over several hits.
class LevelledPebble : public PebbleBase {
public:
    static void Describe(TypeBuilder<LevelledPebble>& type);

    /// Ignores a level below 1.
    void SetLevel(int level);
    /// One level down.
    void Crush();

    void OnCreate() override;

    /// By level, from 1.
    std::vector<Asset<engine::Sprite>> sprites;
    /// The idle effects at level 1, and above it.
    std::vector<Ref<SceneObject>> fx;
    /// A hit is being played out, and further ones are lost.
    bool isExploding = false;

protected:
    explicit LevelledPebble(int startLevel) : startLevel(startLevel) {}

    virtual Ref<engine::SpriteRenderer> LevelRenderer() const { return Sr; }
    /// The motion and sound of a hit that it survives.
    virtual void ShowCrack();
    /// The last hit, up to the moment when it counts.
    virtual Routine Shatter();
    /// What it does to the board as it goes.
    virtual Routine Leave(bool taken);

private:
    bool IsShielded() const override { return PebbleBase::IsShielded() || isExploding; }
    Routine TakeHit() override;

    int startLevel;
};

} // namespace Match3Engine
