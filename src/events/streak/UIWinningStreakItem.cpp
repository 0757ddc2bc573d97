/*
 * Switches the three pictures of a stage: EffectImage and NormalImage exclude each other by
 * isCurrent, while DirImage follows isOpened alone.
 */
#include "events/streak/UIWinningStreakItem.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

ENGINE_TYPE(UIWinningStreakItem, Component);

void UIWinningStreakItem::Describe(TypeBuilder<UIWinningStreakItem>& type)
{
    ENGINE_REQUIRED(type, EffectImage, NormalImage, DirImage);
}

void UIWinningStreakItem::SetState(bool isOpened, bool isCurrent)
{
    EffectImage->Owner()->SetActive(isCurrent);
    NormalImage->Owner()->SetActive(!isCurrent);
    DirImage->Owner()->SetActive(isOpened);
}
