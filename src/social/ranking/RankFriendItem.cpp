#include "social/ranking/RankFriendItem.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "ui/animation/UIAnimationAssistant.h"

namespace {

constexpr int LongName = 7;

std::string Shortened(const std::string& name)
{
    int letters = 0;
    const auto end =
        std::ranges::find_if(name, [&](char byte) { return (byte & 0xc0) != 0x80 && ++letters > LongName; });
    return letters < LongName ? name : std::string(name.begin(), end) + "...";
}

} // namespace

ENGINE_TYPE(RankFriendItem, Component);

void RankFriendItem::Describe(TypeBuilder<RankFriendItem>& type)
{
    ENGINE_REQUIRED(type, isMeMark, itemOutline, bgImg, rankLogo, playerIcon, rankText, score, userNick);
    ENGINE_FIELDS(type, bgSprite, rankLogoSprite, scoreTextColor, nameTextColor);
}

void RankFriendItem::SetData(int rank, const std::string& name, int points, const std::string& picture, bool isMe)
{
    url = picture;
    fbName = name;
    EnableItemOutline(false);
    SetRank(rank);
    score->SetNumber(points);
    userNick->SetText(Shortened(name));
    isMeMark->SetActive(isMe);
    SetBgDiff(isMe ? Player : rank == 1 ? Leader : Other);
}

void RankFriendItem::SetRank(int rank)
{
    const bool medal = rank <= std::ssize(rankLogoSprite);
    rankLogo->Owner()->SetActive(medal);
    rankText->Owner()->SetActive(!medal);
    if (medal)
        rankLogo->SetSprite(rankLogoSprite.at(rank - 1));
    else
        rankText->SetNumber(rank);
}

void RankFriendItem::SetBgDiff(int index)
{
    bgImg->SetSprite(bgSprite.at(index));
    score->color = scoreTextColor.at(index);
    userNick->color = rankText->color = nameTextColor.at(index);
}

Routine RankFriendItem::TryLoadPlayerIcon()
{
    if (const Asset<engine::Sprite> stored = engine::Sprite::FromBytes(GameController::LoadImage(fbName).value_or("")))
        playerIcon->SetSprite(stored);
    else if (!url.empty())
        co_await UIAnimationAssistant::GetUserImage(fbName, playerIcon, url);
}
