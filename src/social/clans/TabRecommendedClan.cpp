/*
 * Lists the clans that the server recommends for the player's country and filters them by name
 * without asking again. Enabling the tab shows the wait block, registers a listener for one
 * delivery and sends the request. The answer is stored in DictClanRecommendedInfo and delivered to
 * that listener, which rebuilds the rows; a request that cannot go out or fails shows the lost
 * connection block instead. Searching relies on clannames and the root's children having the same
 * order.
 */
#include "social/clans/TabRecommendedClan.h"

#include "content/localization/Language.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/InputField.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"
#include "social/KelpSocialController.h"
#include "social/clans/UISearchClanItem.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIMainController.h"

namespace {

/// A filter needs at least this many characters.
constexpr int ShortestFilter = 3;

} // namespace

ENGINE_TYPE(TabRecommendedClan, Component);

void TabRecommendedClan::Describe(TypeBuilder<TabRecommendedClan>& type)
{
    ENGINE_REQUIRED(type, clanItemRootRecommended, clanItemTemplate, myClanItemTemplate, input, Des,
                    _lostConnectionBlock, _waitBlock);
    ENGINE_FIELDS(type, SearchInfo);
    ENGINE_METHODS(type, OnClickSearch, OnClickShow, Information);
}

void TabRecommendedClan::OnEnable()
{
    _lostConnectionBlock->SetActive(false);
    gotRequestsError = true;
    _waitBlock->SetActive(true);
    // A listener left from an earlier showing, whose answer has not come, is dropped first, so
    // that one delivery does not build the rows twice.
    OnClanRecommendedListReady.Clear();
    OnClanRecommendedListReady.Add([self = Ref(this)](const ClanInfoMap& clans) {
        if (self)
            self->OnShowClanRecommendedList(clans);
    });
    if (!TryGetClanRecommendedList(ListType::ClanRecommended, true))
        ShowLostConnection();
}

bool TabRecommendedClan::TryGetClanRecommendedList(ListType listType, bool forceGet)
{
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    if (!GameServer::Instance().IsOnline() || !social->MyProfileInfo)
        return false;
    // Without force the stored list is delivered at once, even when it is empty, but the online
    // and profile checks above still come first.
    if (!forceGet) {
        OnClanRecommendedListReady.Deliver(DictClanRecommendedInfo);
        return true;
    }
    // A request held back without a session never answers: the tab says so, as offline.
    return GameServer::Instance().RequestClanRankList(
        [self = Ref(this)](const ClanGlobalRankListResponse& response) {
            if (self)
                self->ClanRecommendedListCallback(response);
        },
        social->MyProfileInfo->country, listType);
}

void TabRecommendedClan::ClanRecommendedListCallback(const ClanGlobalRankListResponse& response)
{
    if (!response.IsOk())
        return ShowLostConnection();
    // The old list goes only once an Ok answer is in, so a failed request leaves it stored. An Ok
    // without data delivers an empty list: the tab then shows no rows, not a lost connection.
    DictClanRecommendedInfo.clear();
    if (response.data)
        for (const ClanInfoS& clan : response.data->arrclaninfo)
            if (!DictClanRecommendedInfo.contains(clan.clantag))
                DictClanRecommendedInfo[clan.clantag] = clan;
    OnClanRecommendedListReady.Deliver(DictClanRecommendedInfo);
}

void TabRecommendedClan::ShowLostConnection()
{
    _waitBlock->SetActive(false);
    _lostConnectionBlock->SetActive(true);
}

void TabRecommendedClan::OnShowClanRecommendedList(const ClanInfoMap& clans)
{
    _waitBlock->SetActive(false);
    _lostConnectionBlock->SetActive(false);
    clanItemRootRecommended->DestroyChildren();
    // Names and rows are emptied and refilled together, because OnClickSearch takes clannames[n]
    // as the name of child n. Adding a row without its name would shift the matches.
    clannames.clear();
    const std::optional<ClanInfoS>& mine = KelpSocialController::Instance()->MyClanInfoS;
    int index = 0;
    for (const auto& [tag, clan] : clans) {
        // While the player's own clan is not known, each row uses the ordinary template.
        const Ref<UISearchClanItem> row = AddRecommendedClanItem(mine && mine->clantag == tag);
        clannames.push_back(clan.name);
        row->UpdateClanListItemUI(clan, index++);
    }
}

Ref<UISearchClanItem> TabRecommendedClan::AddRecommendedClanItem(bool isMe)
{
    const Ref<UISearchClanItem> row = Instantiate(isMe ? myClanItemTemplate : clanItemTemplate);
    row->Owner()->SetActive(true);
    row->Owner()->SetParent(clanItemRootRecommended, engine::Keep::Local);
    return row;
}

void TabRecommendedClan::OnClickSearch()
{
    Des->SetActive(false);
    const std::string filter = input->GetText();
    // The length is counted in characters, not bytes: a filter of two accented letters can take
    // four bytes and is still too short. Rows keep their present visibility in that case.
    if (engine::Utf8Length(filter) < ShortestFilter)
        return Information(1);
    bool anyShown = false;
    const std::vector<Ref<SceneObject>> rows = clanItemRootRecommended->Children();
    for (size_t row = 0; row < rows.size(); ++row) {
        // The name must contain the filter exactly, upper and lower case included: "cat" does not
        // find "Cats". Every row is tested anew, also those hidden by the last search, so filters
        // do not add up.
        const bool shown = row < clannames.size() && clannames[row].find(filter) != std::string::npos;
        rows[row]->SetActive(shown);
        anyShown = anyShown || shown;
    }
    if (!anyShown)
        Information(0);
}

void TabRecommendedClan::OnClickShow()
{
    Des->SetActive(false);
    for (const Ref<SceneObject>& row : clanItemRootRecommended->Children())
        row->SetActive(true);
}

void TabRecommendedClan::Information(int index)
{
    // An index without an entry in SearchInfo opens nothing, so a shorter list of texts does no
    // harm.
    if (index < 0 || index >= std::ssize(SearchInfo))
        return;
    if (const auto info =
            UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId)) {
        info->SetData(Language::Get(SearchInfo[index], "Social"));
        info->OpenWindow();
    }
}
