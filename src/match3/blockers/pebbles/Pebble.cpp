/*
 * Plays the break of a one-hit pebble and offers it to the goals; their answer decides whether it
 * leaves through TakeOffAfterClip or straight through TakeOff.
 */
#include "match3/blockers/pebbles/Pebble.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/elements/CellKit.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Pebble, PebbleBase);

Routine Pebble::TakeHit()
{
    CellKit::PlayDestroyClip(chip);
    ElementKit::PlaySound("cookiecrush");
    ElementKit::ShowEffect(*this, "PebbleCrush");
    const bool taken = HandToGoal({.simple = true});
    SetMatching(false);
    if (taken)
        co_await TakeOffAfterClip();
    else
        TakeOff();
}

} // namespace Match3Engine
