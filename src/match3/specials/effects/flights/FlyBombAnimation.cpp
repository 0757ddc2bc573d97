/*
 * Throws a bomb onto a cell and, on arrival, has the field place a powerup there. `SetData` must
 * come before `CastSkillFlytoTarget`, since the marker, the effect and the powerup use the colour
 * and type it stores. The end of the tween, not the end of the waiting routine, triggers the
 * landing, which destroys this object.
 */
#include "match3/specials/effects/flights/FlyBombAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/helper/Character.h"
#include "match3/specials/effects/particles/ParticleSystemColorSettings.h"
#include "player/BoosterType.h"
#include "ui/animation/UIAnimationAssistant.h"

namespace Match3Engine {

using namespace engine;

ENGINE_TYPE(FlyBombAnimation, Component);

void FlyBombAnimation::Describe(TypeBuilder<FlyBombAnimation>& type)
{
    ENGINE_FIELDS(type, flight);
    ENGINE_REQUIRED(type, tailContainer, artsp, sprite, animController);
}

void FlyBombAnimation::OnDestroy()
{
    // The landing removes the marker itself; this covers a bomb that is destroyed in flight.
    processing = false;
    Destroy(focusedByPlaneFrame);
}

void FlyBombAnimation::ShowFallInto(Ref<SceneObject> effect, const Slot& slot, float seconds)
{
    if (!effect)
        return;
    const Ref<SceneObject> shown = Instantiate(effect, slot.WorldPosition());
    shown->SetLocalScale(Vec3(1));
    UIAnimationAssistant::PlayChildParticles(shown);
    Destroy(shown, seconds);
}

void FlyBombAnimation::SetData(Ref<Character> character, BoosterType booster)
{
    // The number passes over unchanged, so a booster given here must have the same value as its
    // bomb type.
    _bombType = static_cast<BombType>(booster);
    currentCharacter = character;
    _chipcolor = static_cast<int>(character->SkillColorToCast);
    // `at` throws if the colour has no entry in the list.
    if (character->ShowBombSpriteFlag)
        artsp->sprite = sprite.at(_chipcolor);
    _psFallInto = character->psFallInto;
    if (character->psSkillTrail)
        Instantiate(character->psSkillTrail, tailContainer)->SetLocalPosition(Vec3(0));
}

Routine FlyBombAnimation::CastSkillFlytoTarget(Ref<Slot> slot)
{
    // The hold lives as long as this routine, and so covers the flight that is awaited at its end.
    const BusyHold hold(Busy::flying);
    Log(" 锁定 CastSkillFlytoTarget ({},{})", slot->x, slot->y);
    focusedByPlaneFrame = ContentAssistant::main->GetItem("FocusedBySkill", slot->WorldPosition());
    focusedByPlaneFrame->GetComponent<ParticleSystemColorSettings>()->InitPSColor(_chipcolor);
    LockChip(slot->GetChip());
    // `CastSkillFlyTo` reads the target from this field, so it is set before the flight starts.
    targetSlot = slot;
    co_await Seconds(CastSkillFlyTo());
}

float FlyBombAnimation::CastSkillFlyTo()
{
    animController->Stop();
    animController->Play("Bomb_Ota");
    return flight.Cast(Owner(), targetSlot->WorldPosition())
        .OnComplete([this] { SkillFlyToWithSimpleBezierCallback(); })
        .Duration();
}

void FlyBombAnimation::SkillFlyToWithSimpleBezierCallback()
{
    // A tween's callback cannot wait, so the landing goes into a routine of its own.
    StartRoutine(CastSkillCallbackRoutine());
}

Routine FlyBombAnimation::CastSkillCallbackRoutine()
{
    constexpr float EffectTime = 2;
    Destroy(focusedByPlaneFrame);
    co_await EndOfFrame();
    // The cell is tested again because it may have gone during the flight. The bomb is then
    // destroyed without leaving a powerup.
    if (targetSlot) {
        ShowFallInto(_psFallInto, *targetSlot, EffectTime);
        FieldAssistant::main->AddPowerup(targetSlot->x, targetSlot->y, 0, _bombType, _chipcolor, 0, 0, true, true,
                                         false);
    }
    Destroy(Owner());
}

} // namespace Match3Engine
