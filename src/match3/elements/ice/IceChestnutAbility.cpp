/*
 * Freezes the four neighbours of the chip it sits on when that chip is hit, then drops off it. An
 * explosion leads to `Freeze`, which starts `FreezeRoutine` at most once; the routine waits for
 * the session, frosts the cells and takes the ability away. It leaves the chip's own cell
 * unfrozen, unlike an ice bomb.
 */
#include "match3/elements/ice/IceChestnutAbility.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/ice/Freezing.h"
#include "match3/session/Busy.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(IceChestnutAbility, Ability);

void IceChestnutAbility::Describe(TypeBuilder<IceChestnutAbility>& type)
{
    ENGINE_REQUIRED(type, _renderer, _processParticles);
}

Ref<IceChestnutAbility> IceChestnutAbility::AddTo(Ref<Chip> chip)
{
    const auto chestnut = ContentAssistant::main->GetItem<IceChestnutAbility>(Constants::ICE_CHESTNUT_ABILITY);
    chestnut->Initialize();
    chip->AddAbility(chestnut);
    return chestnut;
}

void IceChestnutAbility::Initialize()
{
    _processParticles->Stop();
}

void IceChestnutAbility::Freeze()
{
    // The level test comes first, so a hit while the level isn't running doesn't use up the one
    // freeze.
    if (CellKit::IsLevelRunning() && !std::exchange(_freezeDone, true))
        StartRoutine(FreezeRoutine());
}

Routine IceChestnutAbility::FreezeRoutine()
{
    _processParticles->Play();
    co_await SessionAssistant::WaitFor(&SessionAssistant::CanIWait, 0.1f);
    const BusyHold hold{Busy::animate, Busy::matching};
    co_await Seconds(0.1f);

    _processParticles->Stop();
    const Ref<Chip> chip = _root.As<Chip>();
    // The chip may have lost its cell during the waits; then nothing freezes, but the chestnut
    // still goes.
    if (chip->GetSlot())
        Freezing::FreezeAround({X(), Y()}, WorldPosition());
    // Undoes the mark that `OnFocused` set.
    chip->bonus = Chip::BonusType::None;
    ElementKit::ShowEffect(*this, Constants::ICE_CRUSH_EFFECT);
    chip->RemoveAbility(this);
    Destroy(Owner());
}

bool IceChestnutAbility::OnExplode()
{
    Freeze();
    return true;
}

void IceChestnutAbility::OnFocused()
{
    _root.As<Chip>()->bonus = Chip::BonusType::Bonus;
}

void IceChestnutAbility::OnUnfocused()
{
    // Unlike in `OnFocused`, the chip may be gone here, so the mark is cleared only if there is
    // one.
    if (const Ref<Chip> chip = _root.As<Chip>())
        chip->bonus = Chip::BonusType::None;
}

int IceChestnutAbility::GetLayer() const
{
    return _renderer->SortingOrder();
}

void IceChestnutAbility::SetLayer(int layer)
{
    _renderer->SetSortingOrder(layer);
}

} // namespace Match3Engine
