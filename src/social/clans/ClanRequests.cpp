#include "social/clans/ClanRequests.h"

#include "engine/scene/SceneObject.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"
#include "ui/windows/UIBaseWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

namespace {

bool joining = false;
bool leaving = false;

bool CanAsk(const std::string& clanTag)
{
    return GameServer::Instance().IsOnline() && !clanTag.empty();
}

Ref<UIBaseWindow> WaitSign()
{
    return UIMainController::HasInstance()
               ? UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::WINDOW_WAIT_BACKGROUND)
               : Ref<UIBaseWindow>();
}

/// Sends a join or a leave unless one of that kind is still on its way; `underWay` is its flag. The wait sign shows
/// until the answer, so that a slow server is seen to be asked and nothing else is tapped meanwhile.
bool TryPostMembership(const std::string& clanTag, bool join, bool& underWay, ClanRequests::JoinAnswer answer)
{
    if (underWay || clanTag.empty())
        return false;
    underWay = true;
    const Ref<UIBaseWindow> wait = WaitSign();
    if (wait)
        wait->OpenWindow();
    GameServer::Instance().PostJoinOrLeftClan(
        clanTag, join, [&underWay, wait, answer = std::move(answer)](const KelpGamesUserProfileResponse& reply) {
            underWay = false;
            if (wait)
                wait->CloseWindow();
            if (answer)
                answer(reply);
        });
    return true;
}

} // namespace

namespace ClanRequests {

bool TryGetClanInfo(const std::string& clanTag, const Ref<SceneObject>& waitBlock, ClanInfoAnswer answer)
{
    if (!CanAsk(clanTag))
        return false;
    // A request held back without a session never answers, so it shows no wait either.
    const bool sent = GameServer::Instance().RequestClanInfo(clanTag, std::move(answer));
    if (waitBlock)
        waitBlock->SetActive(sent);
    return sent;
}

bool TryGetMemberList(const std::string& clanTag, MemberListAnswer answer)
{
    if (!CanAsk(clanTag))
        return false;
    GameServer::Instance().RequestClanMemberList(clanTag, std::move(answer), ListType::ClanMember);
    return true;
}

bool TryPostJoin(const std::string& clanTag, JoinAnswer answer)
{
    return TryPostMembership(clanTag, true, joining, std::move(answer));
}

bool TryPostLeave(const std::string& clanTag, JoinAnswer answer)
{
    return TryPostMembership(clanTag, false, leaving, std::move(answer));
}

} // namespace ClanRequests
