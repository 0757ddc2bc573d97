/*
 * Registers the fields that all gifts share and fills in names from the reward type once a gift is
 * read.
 */
#include "player/gifts/GiftNode.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(GiftNode, Node);

void GiftNode::Describe(engine::TypeBuilder<GiftNode>& type)
{
    ENGINE_FIELDS(type, giftName, value, prefabName, rewardType);
}

void GiftNode::OnAfterRead()
{
    // Without a reward type there is nothing to derive names from, so both stay as read.
    if (rewardType == RewardType::None)
        return;
    if (giftName.empty())
        giftName = engine::EnumName(rewardType);
    if (prefabName.empty())
        prefabName = "Scrap_" + engine::EnumName(rewardType);
}
