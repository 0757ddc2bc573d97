/*
 * Supplies the jar's own shake, sounds and shatter effect for the hits that the levelled pebble
 * counts. Neither display method waits for what it starts.
 */
#include "match3/blockers/pebbles/PebbleLikeJar.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/chips/Chip.h"
#include "match3/specials/effects/AnimationExtension.h"
#include "match3/specials/effects/ChipAnimations.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(PebbleLikeJar, LevelledPebble);

void PebbleLikeJar::Describe(TypeBuilder<PebbleLikeJar>& type)
{
    // LevelRenderer hands out this renderer and not the inherited Sr, so the prefab has to fill it
    // in.
    ENGINE_REQUIRED(type, sr);
}

void PebbleLikeJar::ShowCrack()
{
    const Ref<ClipPlayer> clips = GetComponentInChildren<ClipPlayer>();
    // The shake waits for a landing to end, but not for the idle loop.
    AnimationExtension::PlayAnimation(clips, "JarShake", !chip->animations->IsPlayIdleAnimation(clips));
    ElementKit::PlaySound("wishingbottlelightcrush");
}

Routine PebbleLikeJar::Shatter()
{
    ElementKit::PlaySound("wishingbottlecrush");
    ElementKit::ShowEffect(*this, "055_JarCrush_1");
    // The routine is finished while the sound and effect still run, so whoever awaits it goes
    // straight on.
    co_return;
}

} // namespace Match3Engine
