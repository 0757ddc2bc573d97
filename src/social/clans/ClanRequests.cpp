#include "social/clans/ClanRequests.h"

#include "engine/scene/SceneObject.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"
#include "ui/windows/AnswerWait.h"

namespace {

bool joining = false;
bool leaving = false;

bool CanAsk(const std::string& clanTag)
{
    return GameServer::Instance().IsOnline() && !clanTag.empty();
}

/// Sends a join or a leave unless one of that kind is still on its way; `underWay` is its flag. The screens that asked
/// may close before the answer, so the wait sign over every screen shows until it comes.
bool TryPostMembership(const std::string& clanTag, bool join, bool& underWay, ClanRequests::JoinAnswer answer)
{
    if (underWay || clanTag.empty())
        return false;
    underWay = true;
    AnswerWait::Hold();
    GameServer::Instance().PostJoinOrLeftClan(
        clanTag, join, [&underWay, answer = std::move(answer)](const KelpGamesUserProfileResponse& reply) {
            underWay = false;
            AnswerWait::Release();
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

bool BringsProfile(const KelpGamesUserProfileResponse& answer)
{
    return answer.IsOk() && answer.data && !answer.data->usertag.empty();
}

bool Joined(const KelpGamesUserProfileResponse& answer)
{
    return BringsProfile(answer) && !answer.data->clantag.empty();
}

bool TryPostLeave(const std::string& clanTag, JoinAnswer answer)
{
    return TryPostMembership(clanTag, false, leaving, std::move(answer));
}

} // namespace ClanRequests
