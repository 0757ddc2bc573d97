#include "social/clans/TabRecommendedClan.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(TabRecommendedClan, Component);

void TabRecommendedClan::Describe(TypeBuilder<TabRecommendedClan>& type)
{
    ENGINE_FIELDS(type, clanItemRootRecommended);
}
