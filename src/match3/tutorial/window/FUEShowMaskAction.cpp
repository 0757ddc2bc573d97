/*
 * Opens the mask's hole around `root` when the component starts. It hands a copy of its data to
 * the mask controller, sets the fade and the resizing going side by side, and waits their shared
 * duration in a routine before it creates the additional item and raises `onComplete`. With
 * `data.isOn` false it stops after the copy, so `onComplete` is not raised.
 */
#include "match3/tutorial/window/FUEShowMaskAction.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "match3/tutorial/window/AdditionalItem.h"
#include "match3/tutorial/window/UIFUEMaskController.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(FUEShowMaskAction, Component);

void FUEShowMaskAction::Describe(TypeBuilder<FUEShowMaskAction>& type)
{
    ENGINE_FIELDS(type, mask, data, fromScale, toScale, fromOpacity, toOpacity, duration, rootAdditionItem,
                  additionalItemTemplate, onComplete);
    ENGINE_REQUIRED(type, root);
}

void FUEShowMaskAction::OnStart()
{
    if (!mask)
        mask = GetComponentInChildren<UIFUEMaskController>();
    mask->maskProperties = data.Copy();
    if (!data.isOn)
        return;
    // SetProperties reads the position, so it is replaced first; only the mask's copy changes.
    mask->maskProperties.position = Vec2(root->WorldPosition());
    mask->SetProperties();
    if (fromOpacity != toOpacity) {
        mask->SetOpacity(fromOpacity);
        mask->Fade(toOpacity, duration);
    }
    mask->Resize(fromScale, toScale, duration);
    root->SetSizeDelta(data.size);
    StartRoutine(FinishRoutine());
}

Routine FUEShowMaskAction::FinishRoutine()
{
    co_await Seconds(duration);
    if (additionalItemTemplate)
        additionalItemTemplate->CreateItem(rootAdditionItem->Owner());
    onComplete.Raise();
}

} // namespace Match3Engine
