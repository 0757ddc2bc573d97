/*
 * Holds what the chips that work on one colour have in common: registration with the field, the
 * decision whether they may go off, and the way they leave the board. A derived chip asks
 * `AcceptDestroyRequest` first, does its work and ends with `LeaveBoard`. `BombMix` marks the
 * session for as long as a mix is being carried out.
 */
#include "match3/specials/chips/ColorSpecial.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/chips/CollectItemData.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"

namespace Match3Engine {

using namespace engine;

ENGINE_TYPE(ColorSpecial, Component);

void ColorSpecial::Describe(TypeBuilder<ColorSpecial>& type)
{
    ENGINE_REQUIRED(type, psIdle, psMatchAudioSource);
    ENGINE_FIELDS(type, ActId, LightningBornDelay);
}

ColorSpecial::BombMix::BombMix(int bombType, int color)
{
    SessionAssistant::CountEvent();
    SessionAssistant::main->_mixRainbow_BombType = bombType;
    SessionAssistant::main->_mixRainbow_BombColor = color;
}

// The session may already be gone when the mix ends, for example as the level closes. The mix has
// one pair of fields, so one `BombMix` at a time.
ColorSpecial::BombMix::~BombMix()
{
    if (const Ref<SessionAssistant> session = SessionAssistant::main)
        session->_mixRainbow_BombType = session->_mixRainbow_BombColor = -1;
}

void ColorSpecial::ReportGoal(int id, Vec3 bornPos, Ref<SceneObject> item)
{
    SessionAssistant::logic->Collect({.id = id, .item = item, .bornPos = bornPos, .simple = true});
}

void ColorSpecial::OnCreate()
{
    SpecialChip::OnCreate();
    chip->SetLockReplace(true);
    FieldAssistant::CacheItem(this);
}

void ColorSpecial::OnDestroy()
{
    SpecialChip::OnDestroy();
    FieldAssistant::RemoveCachedItem(this);
}

// A chip born in the current event must survive it: with a birth of 12 it refuses while the count
// is 12 and accepts once it is 13. A refusal clears `destroing`, so that a later request can
// succeed.
bool ColorSpecial::AcceptDestroyRequest()
{
    if (chip->LockDestroy()) {
        Log("rainbow:: LockDestroy = true ");
    } else if (birth == SessionAssistant::EventCount()) {
        Log("rainbow:: this.birth == SessionAssistant.EventCount = {}", birth);
    } else {
        if (chip->GetSlot() && chip->GetSlot()->GetJam())
            SpreadJamToExplosionMap = true;
        return true;
    }
    chip->destroing = false;
    return false;
}

void ColorSpecial::EnableActivationSound() const
{
    psMatchAudioSource->SetEnabled(AudioAssistant::main && !AudioAssistant::main->isSFxMute());
}

Position ColorSpecial::Cell() const
{
    return {chip->X(), chip->Y()};
}

// Null when the chip has no earlier cell, so callers must check.
Ref<Slot> ColorSpecial::PreviousSlot() const
{
    return chip->prevSlot ? chip->prevSlot->slot : nullptr;
}

Ref<Chip> ColorSpecial::PreviousSlotChip() const
{
    return PreviousSlot() ? PreviousSlot()->GetChip() : nullptr;
}

// The cell is emptied before the matching flag falls, so whoever waits for the flag finds the cell
// free.
void ColorSpecial::LeaveBoard()
{
    chip->ParentRemove();
    SetMatching(false);
    Destroy(Owner());
}

} // namespace Match3Engine
