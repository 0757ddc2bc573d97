#include "match3/blockers/pebbles/PebbleLikeJar.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(PebbleLikeJar, LevelledPebble);

void PebbleLikeJar::Describe(TypeBuilder<PebbleLikeJar>& type)
{
    ENGINE_REQUIRED(type, sr);
}

void PebbleLikeJar::ShowCrack()
{
    GetComponentInChildren<ClipPlayer>()->Queue("JarShake");
    ElementKit::PlaySound("wishingbottlelightcrush");
}

Routine PebbleLikeJar::Shatter()
{
    ElementKit::PlaySound("wishingbottlecrush");
    ElementKit::ShowEffect(*this, "055_JarCrush_1");
    co_return;
}

} // namespace Match3Engine
