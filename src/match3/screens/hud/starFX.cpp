#include "match3/screens/hud/starFX.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"

// Templates tell components from fields by their capital letter.
ENGINE_TYPE_NAMED(starFX, Component, "StarFX");

void starFX::Describe(TypeBuilder<starFX>& type)
{
    ENGINE_REQUIRED(type, starAnimController);
    ENGINE_METHODS(type, PlayAnimation);
}

void starFX::PlayAnimation()
{
    starAnimController->Play("LevelButton_Star_swirl");
}
