/*
 * Ties a floating icon to its building: it follows the building's attach point, passes taps on to
 * it, and in the timer state draws the quest's progress. The building is held weakly, so each use
 * asks Parent() again and does nothing once the building is gone.
 */
#include "town/buildings/icons/UIBuildingIconBase.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "quests/Quest.h"
#include "town/buildings/Building.h"
#include "town/buildings/BuildingGameObject.h"

#include <algorithm>

ENGINE_TYPE(UIBuildingIconBase, UIMapAttachedElement);
ENGINE_TYPE(UIBuildingIconBuildingState, UIBuildingIconBase);
ENGINE_TYPE(UIBuildingIconWaitingForButtonState, UIBuildingIconBase);

void UIBuildingIconBase::Describe(TypeBuilder<UIBuildingIconBase>& type)
{
    ENGINE_METHODS(type, OnIconClick);
}

void UIBuildingIconBase::AttachToBuilding(const std::shared_ptr<Building>& building)
{
    _parent = building;
    const auto object = building ? building->Object() : nullptr;
    // A null building, or one without an object or attach point, leaves the icon with an empty
    // target.
    SetTarget(object ? object->GetIconAttachPoint() : nullptr, Vec3(0));
}

void UIBuildingIconBase::OnIconClick()
{
    if (const auto building = Parent())
        building->OnBuildingClick();
}

void UIBuildingIconBuildingState::Describe(TypeBuilder<UIBuildingIconBuildingState>& type)
{
    ENGINE_REQUIRED(type, progressBarImage);
    ENGINE_FIELDS(type, minValue);
}

void UIBuildingIconBuildingState::UpdateState()
{
    UIBuildingIconBase::UpdateState();
    const auto building = Parent();
    const auto quest = building ? building->Parent() : nullptr;
    if (!quest || !progressBarImage)
        return;
    const float total = static_cast<float>(quest->DurationTotal);
    // With 60 in total and 45 remaining the bar is at 0.25. A total of zero counts as done, which
    // also avoids dividing by it.
    const float done = total > 0 ? 1 - static_cast<float>(quest->GetRemainingTime()) / total : 1;
    // A remaining time above the total would make the share negative; the clamp lifts it to
    // minValue. That field must not exceed 1, because std::clamp needs its bounds in order.
    progressBarImage->SetFillAmount(std::clamp(done, minValue, 1.f));
}

void UIBuildingIconWaitingForButtonState::Describe(TypeBuilder<UIBuildingIconWaitingForButtonState>& /*type*/) {}
