#include "match3/specials/chips/Splash.h"

#include "core/Pending.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "match3/board/chips/Chip.h"
#include "match3/input/IHandlerVisitor.h"

namespace Match3Engine {

ENGINE_TYPE(Splash, Component);

void Splash::Describe(TypeBuilder<Splash>& type)
{
    ENGINE_FIELDS(type, VarrowGraphicData, psIdle, psMatch);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void Splash::OnCreate()
{
    SpecialChip::OnCreate();
    chip->powerup = Chip::PowerupType::Splash;
    chip->SetLockReplace(true);
    Pending();
}

void Splash::OnPointerClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref<Splash>(this));
}

void Splash::SetColor(int color)
{
    chipColor = color;
    Pending();
}

void Splash::DestroyChipFunction()
{
    ActivateForChips(ActId, ActPowerup, _actBombType);
}

void Splash::ActivateForChips(int, int, int)
{
    Pending();
    chip->HideChip();
}

void Splash::PreActivate()
{
    Pending();
}

} // namespace Match3Engine
