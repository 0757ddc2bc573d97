#include "social/ranking/UIGlobalRankPlayerItem.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int Medals = 3;

} // namespace

ENGINE_TYPE(UIGlobalRankPlayerItem, Component);

void UIGlobalRankPlayerItem::Describe(TypeBuilder<UIGlobalRankPlayerItem>& type)
{
    ENGINE_REQUIRED(type, _rankSr, rank, nick);
    ENGINE_FIELDS(type, _topThreeRank, usertag, level, livesdonated, livesreceived, funderTagObj);
}

void UIGlobalRankPlayerItem::Write(const Ref<engine::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void UIGlobalRankPlayerItem::ShowRank(int j)
{
    playerRank = j + 1;
    if (j < Medals && j < std::ssize(_topThreeRank)) {
        rank->SetText("");
        _rankSr->Owner()->SetActive(true);
        _rankSr->SetSprite(_topThreeRank[j]);
    } else {
        _rankSr->Owner()->SetActive(false);
        rank->SetText(std::to_string(playerRank));
    }
}

std::string UIGlobalRankPlayerItem::ListedNick(const FriendInfoS& player)
{
    return player.nick.empty() ? "Guest#" + player.usertag : player.nick;
}

void UIGlobalRankPlayerItem::UpdateClanMemberListItemUI(const FriendInfoS& friendInfoS, int j, bool isFunder)
{
    _playerProfile = friendInfoS;
    ShowRank(j);
    Write(usertag, friendInfoS.usertag);
    Write(nick, ListedNick(friendInfoS));
    Write(level, std::to_string(friendInfoS.level));
    Write(livesdonated, std::to_string(friendInfoS.livesdonated));
    Write(livesreceived, std::to_string(friendInfoS.livesreceived));
    if (funderTagObj)
        funderTagObj->SetActive(isFunder);
}
