/*
 * Binds a label and a picture, and leaves filling them to its user.
 */
#include "match3/screens/boosters/UIBoosterInFail.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_TYPE(UIBoosterInFail, Component);

void UIBoosterInFail::Describe(TypeBuilder<UIBoosterInFail>& type)
{
    ENGINE_REQUIRED(type, Label, Image);
}
