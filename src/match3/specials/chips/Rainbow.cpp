#include "match3/specials/chips/Rainbow.h"

#include "core/Pending.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "match3/board/chips/Chip.h"
#include "match3/input/IHandlerVisitor.h"

namespace Match3Engine {

ENGINE_TYPE(Rainbow, Component);

void Rainbow::Describe(TypeBuilder<Rainbow>& type)
{
    ENGINE_FIELDS(type, psIdle, psMove, RainbowAnimator);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void Rainbow::OnCreate()
{
    SpecialChip::OnCreate();
    chip->powerup = Chip::PowerupType::Rainbow;
    chip->SetLockMatch(true);
    chip->SetLockReplace(true);
    Pending();
}

void Rainbow::OnPointerClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref<Rainbow>(this));
}

void Rainbow::DestroyChipFunction()
{
    ActivateForChips(ActId, ActPowerup, ActBombType);
}

void Rainbow::ActivateForChips(int, int, int)
{
    Pending();
    chip->HideChip();
}

void Rainbow::PreActivate()
{
    Pending();
}

void Rainbow::PlayExplodeAnimation()
{
    Pending();
}

void Rainbow::LandingOnBoard()
{
    Pending();
}

} // namespace Match3Engine
