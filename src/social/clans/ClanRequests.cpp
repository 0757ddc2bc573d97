#include "social/clans/ClanRequests.h"

#include "engine/scene/SceneObject.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"

namespace {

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
    if (waitBlock)
        waitBlock->SetActive(true);
    GameServer::Instance().RequestClanInfo(clanTag, std::move(answer));
    return true;
}

bool TryGetMemberList(const std::string& clanTag, MemberListAnswer answer)
{
    if (!CanAsk(clanTag))
        return false;
    GameServer::Instance().RequestClanMemberList(clanTag, std::move(answer), ListType::ClanMember);
    return true;
}

} // namespace ClanRequests
