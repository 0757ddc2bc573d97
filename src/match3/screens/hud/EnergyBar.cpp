/*
 * Draws the fill level, the count and the slots of the chip kinds that feed it. The level comes in
 * as a fraction, while the numbers in the text are read from the session's bottle. Slots are made
 * from a template and found again by chip kind, with chipID remembering the latest.
 */
#include "match3/screens/hud/EnergyBar.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/EnergyBottle.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

using namespace engine;
using Match3Engine::SessionAssistant;

ENGINE_TYPE(EnergyBar, Component);

void EnergyBar::Describe(TypeBuilder<EnergyBar>& type)
{
    ENGINE_FIELDS(type, chipID, timer, energyBarFrontSP);
    ENGINE_REQUIRED(type, scoreProgressBar, countTxt, liquidImage, liquidMask, rainbow, CollectSlotsContainer,
                    CollectSlotTemplate, energyBarFrontSr);
}

void EnergyBar::SetFilled(float value)
{
    liquidImage->SetFillAmount(value);
    // The mask is the complement of the liquid: a value of 0.25 leaves it at 0.75.
    liquidMask->SetFillAmount(1 - value);
    scoreProgressBar->SetValue(value);
    // Without a session or a bottle the old text stays. The casts drop fractions, so 12.9 shows as
    // 12.
    if (const auto bottle = SessionAssistant::logic ? SessionAssistant::logic->energyBottle() : nullptr)
        countTxt->SetText(
            fmt::format("{}/{}", static_cast<int>(bottle->Liquid()), static_cast<int>(bottle->MaxLiquid())));
    // Emptying the bar, as ResetAll does, leaves the helper's pose alone.
    if (value > 0)
        Character::PoseCurrent(CharacterSkeletonPose::charge);
}

Ref<UICollectTaskInfo> EnergyBar::AddSlot(int chipId)
{
    const auto slot = Instantiate(CollectSlotTemplate, CollectSlotsContainer)->GetComponent<UICollectTaskInfo>();
    slot->Owner()->SetLocalPosition(Vec3(0));
    slot->SetIcon(chipId);
    _slots[chipId] = slot;
    chipID = chipId;
    // The kind is also the index here, so it needs a picture in the list; at throws otherwise.
    energyBarFrontSr->SetSprite(energyBarFrontSP.at(chipId));
    return slot;
}

Ref<UICollectTaskInfo> EnergyBar::SetSlot(int chipId)
{
    // Forgetting the earlier slots first means GetSlot finds just the new one.
    _slots.clear();
    for (const auto& effect : SceneObject::FindWithTag("Effects"))
        Destroy(effect);
    return AddSlot(chipId);
}

Ref<UICollectTaskInfo> EnergyBar::GetSlot(int id) const
{
    // Before any slot is added, or for an unknown kind, the lookup fails and the result is null.
    const auto found = _slots.find(id == -1 ? chipID : id);
    return found == _slots.end() ? nullptr : found->second;
}

void EnergyBar::ResetAll()
{
    CollectSlotsContainer->DestroyChildren();
    _slots.clear();
    SetFilled(0);
}

void EnergyBar::ShowRainbow()
{
    rainbow->Owner()->SetActive(true);
}

void EnergyBar::HideRainbow()
{
    rainbow->Owner()->SetActive(false);
}

Routine EnergyBar::PlayRefreshAnim()
{
    co_return;
}

void EnergyBar::showHittedAnimation()
{
    Log("{}showHittedAnimation", Type().Name());
}
