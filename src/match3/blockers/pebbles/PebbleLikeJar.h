/*
 * Adapts the levelled pebble to a jar with its own renderer and hit displays, and no effect on the
 * board.
 */
#pragma once

#include "match3/blockers/pebbles/LevelledPebble.h"

namespace Match3Engine {

/// A wishing jar that takes two hits.
class PebbleLikeJar : public LevelledPebble {
public:
    PebbleLikeJar() : LevelledPebble(2) {}

    static void Describe(TypeBuilder<PebbleLikeJar>& type);

    // Distinct from the inherited Sr, which differs only in case.
    Ref<engine::SpriteRenderer> sr;

private:
    Ref<engine::SpriteRenderer> LevelRenderer() const override { return sr; }
    void ShowCrack() override;
    Routine Shatter() override;
    Routine Leave(bool) override { co_return; }
};

} // namespace Match3Engine
