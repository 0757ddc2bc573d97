/*
 * Adds one described field to the task window tutorial; opening, watching and closing come from
 * the base.
 */
#include "quests/fue/steps/UIFUEObjectOpenMatch3TaskChefGift.h"

#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(UIFUEObjectOpenMatch3TaskChefGift, UIFUEObjectTaskWindow);

void UIFUEObjectOpenMatch3TaskChefGift::Describe(TypeBuilder<UIFUEObjectOpenMatch3TaskChefGift>& type)
{
    ENGINE_FIELDS(type, FueShowTime);
}
