/*
 * Attaches the hold arrow to a town object and, on each UpdateState, works out from the time since
 * attaching how many segments to show. The remembered object marks a running hold: attaching it
 * again keeps the start time, and detaching forgets it.
 */
#include "town/buildings/icons/UIBuildingArrowIcon.h"

#include "engine/colliders/BoxCollider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "town/buildings/CustomizeInteract.h"

#include <cmath>

ENGINE_TYPE(UIBuildingArrowIcon, UIMapAttachedElement);

void UIBuildingArrowIcon::Describe(TypeBuilder<UIBuildingArrowIcon>& type)
{
    ENGINE_FIELDS(type, _images, _stageDuaration);
}

void UIBuildingArrowIcon::AttachToBuildingInteract(const Ref<CustomizeInteract>& interact)
{
    if (!interact || _buidlingInteract == interact)
        return;
    Owner()->SetActive(true);
    _startTime = engine::Time::Now();
    _buidlingInteract = interact;
    if (interact->arrowIconAttachPoint) {
        SetTarget(interact->arrowIconAttachPoint, Vec3(0));
    } else {
        // Without an attach point the arrow aims at the object itself, offset by its box's centre,
        // or by zero if it has no box.
        const auto box = interact->Owner()->GetComponent<engine::BoxCollider>();
        SetTarget(interact->Owner(), box ? box->center : Vec3(0));
    }
    // Run at once so that segments left lit by the last hold go out now.
    UpdateState();
}

void UIBuildingArrowIcon::DetachIcon()
{
    Owner()->SetActive(false);
    // Forgotten so that a new hold on the same object passes the check in AttachToBuildingInteract
    // and starts from empty.
    _buidlingInteract = nullptr;
}

void UIBuildingArrowIcon::UpdateState()
{
    UIMapAttachedElement::UpdateState();
    if (_images.empty() || _stageDuaration <= 0)
        return;
    const double stages = std::floor((engine::Time::Now() - _startTime) / _stageDuaration);
    // The extra stage is the empty one. With three images of 0.25 s, 0.8 s gives stage 3 and
    // lights all three; 1.0 s gives stage 4, which wraps to 0 and lights none.
    const int step = static_cast<int>(std::fmod(stages, static_cast<double>(_images.size() + 1)));
    for (size_t i = 0; i < _images.size(); ++i)
        if (_images[i])
            _images[i]->SetActive(static_cast<int>(i) < step);
}
