/*
 * Shows frost whose picture follows its remaining power. `Initialize` sets the power and the first
 * picture, and `OnPowerLost` swaps the picture as the power falls. The picture lists start at
 * index 0, so power 2 uses entry 1.
 */
#include "match3/elements/ice/IceAbility.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Ability.h"
#include "match3/board/Constants.h"
#include "match3/input/IHandlerVisitor.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(IceAbility, Ability);

void IceAbility::Describe(TypeBuilder<IceAbility>& type)
{
    ENGINE_REQUIRED(type, iceSpritesBack, iceSpritesFront, iceSrBack, iceBodySr);
}

void IceAbility::Initialize(int power)
{
    // With 2 front pictures, power 3 throws here; power 0 gives index -1, which `at` rejects in
    // `SetSkin`.
    if (power > std::ssize(iceSpritesFront))
        throw std::out_of_range("Power must be < power sprites list.");
    SetPower(power);
    SetSkin(power - 1);
}

void IceAbility::SetSkin(int index)
{
    iceSrBack->sprite = iceSpritesBack.at(index);
    iceBodySr->sprite = iceSpritesFront.at(index);
}

void IceAbility::OnPowerLost()
{
    ElementKit::PlaySound(Constants::ICE_CRUSH_SOUND);
    // At 0 there is no picture left to choose, so the last one stays.
    if (Power() > 0)
        SetSkin(Power() - 1);
}

bool IceAbility::OnClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref(this));
    return true;
}

int IceAbility::GetLayer() const
{
    return iceBodySr->SortingOrder();
}

void IceAbility::SetLayer(int layer)
{
    iceBodySr->SetSortingOrder(layer);
}

} // namespace Match3Engine
