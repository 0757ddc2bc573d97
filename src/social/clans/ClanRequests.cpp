#include "social/clans/ClanRequests.h"

#include "engine/scene/SceneObject.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"

namespace {

bool joining = false;
bool leaving = false;

bool CanAsk(const std::string& clanTag)
{
    return GameServer::Instance().IsOnline() && !clanTag.empty();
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
    if (joining || clanTag.empty())
        return false;
    joining = true;
    GameServer::Instance().PostJoinOrLeftClan(clanTag, true,
                                              [answer = std::move(answer)](const KelpGamesUserProfileResponse& reply) {
                                                  joining = false;
                                                  if (answer)
                                                      answer(reply);
                                              });
    return true;
}

bool TryPostLeave(const std::string& clanTag, JoinAnswer answer)
{
    if (leaving || clanTag.empty())
        return false;
    leaving = true;
    GameServer::Instance().PostJoinOrLeftClan(clanTag, false,
                                              [answer = std::move(answer)](const KelpGamesUserProfileResponse& reply) {
                                                  leaving = false;
                                                  if (answer)
                                                      answer(reply);
                                              });
    return true;
}

} // namespace ClanRequests
