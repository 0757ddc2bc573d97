#include "events/daily/DailyBonusController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(DailyBonusController, engine::Component);

const std::vector<Asset<WeightedGiftNode>>&
DailyBonusController::InitBoxGiftList(const UIDailyBonusGiftBox::GiftBoxConfigure& configure)
{
    currentboxConfigure = configure;
    weightedGiftNodesLists.clear();
    if (!configure.GiftsPack)
        return weightedGiftNodesLists;
    GiftsInBoxPack& pack = *configure.GiftsPack;
    if (!pack.GetSingleGiftNodeList().empty())
        return pack.GetSingleGiftNodeList();
    _liveLists = pack.GetLiveList();
    _unlimitedLivesLists = pack.GetInfiniteLivesList();
    if (pack.liveAmount >= 1 && !_liveLists.empty() && _liveLists.front())
        weightedGiftNodesLists.assign(pack.liveAmount, _liveLists.front());
    return weightedGiftNodesLists;
}
