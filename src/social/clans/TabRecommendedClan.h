#pragma once

#include "core/Basics.h"
#include "engine/data/OrderedMap.h"
#include "social/OneShotCallback.h"
#include "social/records/SocialRecords.h"

namespace engine {
class InputField;
}

class UISearchClanItem;
enum class ListType;

/// Clans by clan tag, in the order of the answer.
using ClanInfoMap = engine::OrderedMap<std::string, ClanInfoS>;

/// The tab of the clan screen that lists the clans that the server recommends for the player's country, one row
/// each, and filters them by name. It asks anew each time it shows.
class TabRecommendedClan : public Component {
public:
    static void Describe(TypeBuilder<TabRecommendedClan>& type);

    /// False, asking nothing, while offline or before the player's profile is known.
    bool TryGetClanRecommendedList(ListType listType, bool forceGet);
    void ClanRecommendedListCallback(const ListResponse<ClanGlobalRankListDataS>& response);
    void OnShowClanRecommendedList(const ClanInfoMap& clans);
    Ref<UISearchClanItem> AddRecommendedClanItem(bool isMe);
    void OnClickSearch();
    void OnClickShow();
    void Information(int index);

    OneShotCallback<const ClanInfoMap&> OnClanRecommendedListReady;
    ClanInfoMap DictClanRecommendedInfo;
    std::vector<std::string> clannames;
    /// Holds the rows, in the order of the list.
    Ref<SceneObject> clanItemRootRecommended;

protected:
    void OnEnable() override;

private:
    void ShowLostConnection();

    Ref<UISearchClanItem> clanItemTemplate, myClanItemTemplate;
    Ref<engine::InputField> input;
    Ref<SceneObject> Des;
    /// [0] no clan matches, [1] the filter is too short.
    std::vector<std::string> SearchInfo;
    Ref<SceneObject> _lostConnectionBlock, _waitBlock;
    bool gotRequestsError = false;
};
