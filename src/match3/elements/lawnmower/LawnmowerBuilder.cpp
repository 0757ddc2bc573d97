/*
 * Implements the parts that a mower is built from. Plain parts change their sprite, flip and order
 * through the renderer that Art() finds. Liquid also drives a mesh: Update scrolls it and
 * SetFilled sets its level, both by writing values to its material. The bottle and blade only
 * group parts, so that their owner can show or hide them together.
 */
#include "match3/elements/lawnmower/LawnmowerBuilder.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace Match3Engine {

namespace LawnmowerBuilder {

// Assets know the parts by longer names, since the short ones could be anything.
ENGINE_TYPE_NAMED(SpriteComponent, Component, "MowerPart");
ENGINE_TYPE_NAMED(Body, SpriteComponent, "MowerBody");
ENGINE_TYPE_NAMED(BodyFork, SpriteComponent, "MowerFork");
ENGINE_TYPE_NAMED(BodyForkLink, SpriteComponent, "MowerForkLink");
ENGINE_TYPE_NAMED(Diamond, SpriteComponent, "MowerDiamond");
ENGINE_TYPE_NAMED(DiamondGlow, SpriteComponent, "MowerDiamondGlow");
ENGINE_TYPE_NAMED(Glass, SpriteComponent, "MowerGlass");
ENGINE_TYPE_NAMED(LiquidBot, SpriteComponent, "MowerLiquidBot");
ENGINE_TYPE_NAMED(Rivet, SpriteComponent, "MowerRivet");
ENGINE_TYPE_NAMED(Blade, SpriteComponent, "MowerBlade");
ENGINE_TYPE_NAMED(BladeOver, SpriteComponent, "MowerBladeOver");
ENGINE_TYPE_NAMED(ThickGrass, SpriteComponent, "MowerThickGrass");
ENGINE_TYPE_NAMED(Liquid, SpriteComponent, "MowerLiquid");
ENGINE_TYPE_NAMED(SpriteMaskComponent, Component, "MowerMask");

ENGINE_TYPE(LawnmowerBottle, Component);

void LawnmowerBottle::Describe(TypeBuilder<LawnmowerBottle>& type)
{
    ENGINE_FIELDS(type, glass, liquidBot);
    ENGINE_REQUIRED(type, liquid);
}

ENGINE_TYPE(LawnmowerBlade, Component);

void LawnmowerBlade::Describe(TypeBuilder<LawnmowerBlade>& type)
{
    ENGINE_REQUIRED(type, rivet, bladeOver, blade);
}

void SpriteComponent::Describe(TypeBuilder<SpriteComponent>& type)
{
    // Optional, because Art() can fall back on the renderer beside it.
    ENGINE_FIELDS(type, spriteRenderer);
}

Ref<SpriteRenderer> SpriteComponent::Art() const
{
    return spriteRenderer ? spriteRenderer : GetComponent<SpriteRenderer>();
}

void SpriteComponent::SetSprite(Asset<Sprite> sprite)
{
    Art()->sprite = std::move(sprite);
}

void SpriteComponent::SetDirection(MoveDirection direction)
{
    // Any direction but right also undoes an earlier flip.
    Art()->flipX = direction == MoveDirection::Right;
}

void SpriteComponent::SetOrder(int order)
{
    Art()->SetSortingOrder(order);
}

void ThickGrass::Describe(TypeBuilder<ThickGrass>& type)
{
    ENGINE_REQUIRED(type, bodyUpSprite);
}

// Other directions leave the current sprite alone, so a tuft once set to the upward art keeps it.
void ThickGrass::SetGrassLenth(MoveDirection direction)
{
    if (direction == MoveDirection::Up)
        SetSprite(bodyUpSprite);
}

void Liquid::Describe(TypeBuilder<Liquid>& type)
{
    ENGINE_FIELDS(type, scrollSpeed, XOffset, Height, _directionParamName, _flipParamName);
    ENGINE_REQUIRED(type, meshrender);
}

void Liquid::Update()
{
    // Derived from the clock rather than added up, so the frame rate does not matter. At the
    // default speed, 10 seconds give an offset of 3.5.
    meshrender->OwnMaterial().SetFloat(XOffset, static_cast<float>(Time::Now() * scrollSpeed));
}

void Liquid::SetFilled(float fraction)
{
    // Maps 0 to 0.7, a half to 1.05 and 1 to 1.4. The fraction is not clamped here, so the caller
    // keeps it between 0 and 1.
    meshrender->OwnMaterial().SetFloat(Height, fraction * 0.7f + 0.7f);
}

void Liquid::SetDir(MoveDirection direction)
{
    // A sideways tank keeps the placement of its template. The vertical ones get a quarter turn
    // and an offset of their own.
    if (direction != MoveDirection::Down && direction != MoveDirection::Up)
        return;
    Owner()->SetLocalAngle(-90);
    Owner()->SetLocalPosition({0.003f, direction == MoveDirection::Down ? 0.462f : -0.447f, 0});
}

// Replaces the base class's sprite flip with a material value, which is the same for all
// directions.
void Liquid::SetDirection(MoveDirection /*direction*/)
{
    Art()->OwnMaterial().SetFloat(_directionParamName, 1);
}

void Liquid::SetFlip(int value)
{
    // Only 1 turns the flip on; any other number turns it off.
    Art()->OwnMaterial().SetFloat(_flipParamName, value == 1 ? 1 : 0);
}

void SpriteMaskComponent::Describe(TypeBuilder<SpriteMaskComponent>& type)
{
    ENGINE_REQUIRED(type, spriteRenderer);
}

// A mask is not a SpriteRenderer, so this part cannot share Art() and has its own setter.
void SpriteMaskComponent::SetSprite(Asset<Sprite> sprite)
{
    spriteRenderer->sprite = std::move(sprite);
}

} // namespace LawnmowerBuilder

} // namespace Match3Engine
