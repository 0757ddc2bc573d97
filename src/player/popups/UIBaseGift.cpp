#include "player/popups/UIBaseGift.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_TYPE(UIBaseGift, Component);

void UIBaseGift::Describe(TypeBuilder<UIBaseGift>& type)
{
    ENGINE_FIELDS(type, icon, ribbon, TMPText);
}
