#include "social/clans/UISearchClanItem.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UISearchClanItem, Component);

void UISearchClanItem::Describe(TypeBuilder<UISearchClanItem>& type)
{
    ENGINE_FIELDS(type, joinButton);
}
