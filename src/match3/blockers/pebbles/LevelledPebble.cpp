/*
 * Runs a pebble that takes several hits, with its strength kept in the chip's `level`. TakeHit
 * either cracks it through Crush, which lowers the level and changes the sprite, or shatters it
 * for good and passes it to the goal.
 */
#include "match3/blockers/pebbles/LevelledPebble.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/pebbles/PebbleLikeShell.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/chips/Chip.h"
#include "match3/specials/effects/ChipAnimations.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(LevelledPebble, PebbleBase);
ENGINE_TYPE(PebbleLikeShell, LevelledPebble);

void LevelledPebble::Describe(TypeBuilder<LevelledPebble>& type)
{
    ENGINE_REQUIRED(type, sprites, fx);
}

void LevelledPebble::OnCreate()
{
    PebbleBase::OnCreate();
    chip->level = startLevel;
}

void LevelledPebble::SetLevel(int level)
{
    // Levels below 1 have no sprite and are ignored. Level 1 shows sprite 0 and also swaps effect
    // 1 for effect 0.
    if (level < 1)
        return;
    chip->level = level;
    LevelRenderer()->sprite = ElementKit::ArtAt(sprites, level - 1);
    if (level == 1) {
        fx.at(1)->SetActive(false);
        fx.at(0)->SetActive(true);
    }
}

void LevelledPebble::Crush()
{
    ShowCrack();
    ElementKit::ShowEffect(*this, "055_JarCrush_2");
    SetLevel(--chip->level);
    // Clears the chip's flag again, since the pebble survives this hit and must be able to take
    // the next.
    chip->destroing = false;
}

Routine LevelledPebble::TakeHit()
{
    isExploding = true;
    // From level 3, two hits crack it to 2 and then 1, and the third goes on to shatter it.
    if (chip->level > 1) {
        Crush();
        co_await Seconds(0.1f);
        isExploding = false;
        co_return;
    }
    co_await Shatter();
    const bool taken = HandToGoal({.simple = true});
    SetMatching(false);
    // The chip may have no slot by now. Leave is then skipped, but the pebble is still taken off.
    if (chip->parentSlot)
        co_await Leave(taken);
    TakeOff();
}

void LevelledPebble::ShowCrack()
{
    chip->animations->PlayBumpDownAnimation(chip->childAnimController);
    ElementKit::PlaySound("PebbleCrush");
}

Routine LevelledPebble::Shatter()
{
    // It may win the level on its last move.
    const BusyHold hold{Busy::processing};
    ElementKit::PlaySound("PebbleCrush");
    ElementKit::ShowEffect(*this, "055_JarCrush_1");
    co_await Seconds(0.2f);
}

Routine LevelledPebble::Leave(bool taken)
{
    ShowScore(taken);
    TellGrass();
    // Nothing is awaited here, but co_return makes this a coroutine, so TakeHit can await it.
    co_return;
}

} // namespace Match3Engine
