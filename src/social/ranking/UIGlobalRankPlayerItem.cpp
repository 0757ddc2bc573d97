/*
 * Fills one player row for several kinds of list, each through its own update method. Those
 * methods store a copy of the player's record, which the picture download reads later, and skip
 * parts the template lacks. In the star tournament the row also carries a reward bubble: its flag
 * and its container have to change together, and a tap flips both.
 */
#include "social/ranking/UIGlobalRankPlayerItem.h"

#include "core/InvokeHelper.h"
#include "core/NumberTexts.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/tournaments/UIEventStarTournament.h"
#include "social/ranking/RankRowParts.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr int Medals = 3;
constexpr int Own = 0;
constexpr int Other = 1;
/// Tournament places 4 to 10 share the last reward.
constexpr int SharedRewardSlot = 3;
// Limits both the gifts of a ranking and the reward slots of the tournament.
constexpr int RewardedPlaces = 10;
constexpr int LongName = 6;
constexpr int ShortenedLetters = 7;
constexpr char RewardPack[] = "StarTourReward";
constexpr char RewardPrefix[] = "\u00d7";

// Measures in letters rather than bytes, so a name in a multi-byte script is not cut inside a
// character. A name of ten letters shows its first seven and three dots.
std::string TournamentName(const std::string& name)
{
    if (Utf8Length(name) <= LongName)
        return name;
    return Utf8Substring(name, 0, ShortenedLetters) + "...";
}

} // namespace

ENGINE_TYPE(UIGlobalRankPlayerItem, Component);

void UIGlobalRankPlayerItem::Describe(TypeBuilder<UIGlobalRankPlayerItem>& type)
{
    ENGINE_FIELDS(type, _rankSr, _topThreeRank, rank, rankTextContainer, rankTextBg, rankTextBgSp, rankTextColor,
                  playerRank, itemBg, itemBgSp, nick, nickTextColor, starBg, starSp, isMeTag, itemOutline, usertag,
                  level, totalstars, leaguescore, clantag, clanname, clanlevel, livesdonated, livesreceived,
                  funderTagObj, clanbadgeBG, clanbadgeIcon, clanbadgeCamp, playerPicImage, rewardObject, rewardImage,
                  rewardSp, bubbleContainer, bubbleObject, bubbleIsShow, giftRoot, Isize);
    ENGINE_METHODS(type, OnClickBubbleButton, OnButtonClick);
}

std::string UIGlobalRankPlayerItem::ListedNick(const FriendInfoS& player)
{
    return player.nick.empty() ? "Guest#" + player.usertag : player.nick;
}

void UIGlobalRankPlayerItem::ShowRank(int j)
{
    RankRowParts::ShowRank(j, _rankSr, _topThreeRank, rank);
}

// The nick comes ready-made because the lists differ: a friend without one shows as "#" and the
// tag, other lists use ListedNick. The clan name's object is hidden when empty and shown again
// otherwise, so a refilled row recovers it.
void UIGlobalRankPlayerItem::ShowTexts(const FriendInfoS& player, const std::string& shownNick)
{
    using RankRowParts::Write;
    Write(usertag, player.usertag);
    Write(nick, shownNick);
    Write(level, std::to_string(player.level));
    Write(clantag, player.clantag);
    Write(clanname, player.clanname);
    if (clanname)
        clanname->Owner()->SetActive(!player.clanname.empty());
}

void UIGlobalRankPlayerItem::ShowBadge(const std::string& badge)
{
    RankRowParts::ShowBadge(badge, clanbadgeBG, clanbadgeIcon, clanbadgeCamp);
}

void UIGlobalRankPlayerItem::UpdatePlayerListItemUI(const FriendInfoS& friendInfoS, int j, bool isWithRewards)
{
    playerRank = j + 1;
    if (playerRank <= RewardedPlaces && isWithRewards)
        RankRowParts::ShowRewardGift(RewardPack, playerRank, RewardPrefix, giftRoot, Isize);
    _playerProfile = friendInfoS;
    ShowRank(j);
    ShowTexts(friendInfoS, ListedNick(friendInfoS));
    // The same total goes to two texts; the template decides which of them exists.
    RankRowParts::Write(totalstars, NumberTexts::Amount(friendInfoS.totalscore));
    RankRowParts::Write(leaguescore, NumberTexts::Amount(friendInfoS.totalscore));
    ShowBadge(friendInfoS.clanbadge);
    RankRowParts::Write(clanlevel, std::to_string(friendInfoS.clanlevel));
}

// Unlike the ranking fill, this one shows no gift and starts the picture download.
void UIGlobalRankPlayerItem::UpdateFriendListItemUI(const FriendInfoS& friendInfoS, int j)
{
    _playerProfile = friendInfoS;
    playerRank = j + 1;
    RankRowParts::Write(rank, std::to_string(j + 1));
    ShowTexts(friendInfoS, friendInfoS.nick.empty() ? "#" + friendInfoS.usertag : friendInfoS.nick);
    RankRowParts::Write(totalstars, NumberTexts::Amount(friendInfoS.totalscore));
    RankRowParts::Write(leaguescore, "Score:" + NumberTexts::Amount(friendInfoS.totalscore));
    // The badge is drawn only when the template has both background and icon; the camp layer alone
    // is not enough.
    if (clanbadgeBG && clanbadgeIcon)
        ShowBadge(friendInfoS.clanbadge);
    RankRowParts::Write(clanlevel, std::to_string(friendInfoS.clanlevel));
    // Has to come after the record is stored, because the download takes its id and address from
    // there.
    TryLoadUserImage();
}

// Sets neither clan texts nor scores, and leaves playerRank as it was.
void UIGlobalRankPlayerItem::UpdateClanMemberListItemUI(const FriendInfoS& friendInfoS, int j, bool isFunder)
{
    using RankRowParts::Write;
    _playerProfile = friendInfoS;
    ShowRank(j);
    Write(usertag, friendInfoS.usertag);
    Write(nick, ListedNick(friendInfoS));
    Write(level, std::to_string(friendInfoS.level));
    Write(livesdonated, NumberTexts::Amount(friendInfoS.livesdonated));
    Write(livesreceived, NumberTexts::Amount(friendInfoS.livesreceived));
    if (funderTagObj)
        funderTagObj->SetActive(isFunder);
}

void UIGlobalRankPlayerItem::UpdatePlayerItemInTournament(const FriendInfoS& friendInfoS, int j, bool isMe)
{
    // A row may be filled again for another place, so all the bubbles go off before the one for
    // the new slot goes on.
    for (const Ref<SceneObject>& bubble : bubbleObject)
        if (bubble)
            bubble->SetActive(false);
    bubbleIsShow = false;
    EnableBubble(false);

    _playerProfile = friendInfoS;
    SetRank(j, isMe);

    // Each list is checked for the entry first, so a template with only one look keeps its present
    // colour or sprite for other players.
    const int look = isMe ? Own : Other;
    if (nick && look < std::ssize(nickTextColor))
        nick->color = nickTextColor[look];
    if (rank && look < std::ssize(rankTextColor))
        rank->color = rankTextColor[look];
    if (itemBg && look < std::ssize(itemBgSp))
        itemBg->SetSprite(itemBgSp[look]);
    if (starBg && look < std::ssize(starSp))
        starBg->SetSprite(starSp[look]);
    if (isMeTag)
        isMeTag->SetActive(isMe);

    // Entries 0, 1 and 2 have a slot each, entries 3 to 9 share slot 3, and entry 10 onwards gets
    // -1, which means no reward. The slot picks both the bubble and the reward sprite.
    const int slot = j < SharedRewardSlot ? j : j < RewardedPlaces ? SharedRewardSlot : -1;
    if (slot >= 0) {
        if (slot < std::ssize(bubbleObject) && bubbleObject[slot])
            bubbleObject[slot]->SetActive(true);
        if (rewardImage && slot < std::ssize(rewardSp))
            rewardImage->SetSprite(rewardSp[slot]);
    }
    // Set in either case, so a row that moves out of the rewarded places loses its reward.
    if (rewardObject)
        rewardObject->SetActive(slot >= 0);

    RankRowParts::Write(nick, TournamentName(ListedNick(friendInfoS)));
    RankRowParts::Write(totalstars, NumberTexts::Amount(friendInfoS.totalscore));
}

// Shows either the medal or the number's container and hides the other. Index 2 takes the third
// medal; index 3 writes "4" and picks the number's background by whose row it is. A negative index
// takes the medal branch but changes no sprite.
void UIGlobalRankPlayerItem::SetRank(int rankIndex, bool isMe)
{
    if (rankIndex < Medals) {
        if (_rankSr) {
            if (rankIndex >= 0 && rankIndex < std::ssize(_topThreeRank))
                _rankSr->SetSprite(_topThreeRank[rankIndex]);
            _rankSr->Owner()->SetActive(true);
        }
        if (rankTextContainer)
            rankTextContainer->SetActive(false);
        return;
    }
    RankRowParts::Write(rank, std::to_string(rankIndex + 1));
    if (rankTextContainer)
        rankTextContainer->SetActive(true);
    if (_rankSr)
        _rankSr->Owner()->SetActive(false);
    const int look = isMe ? Own : Other;
    if (rankTextBg && look < std::ssize(rankTextBgSp))
        rankTextBg->SetSprite(rankTextBgSp[look]);
}

void UIGlobalRankPlayerItem::EnableItemOutline(bool enable)
{
    if (itemOutline)
        itemOutline->SetActive(enable);
}

// Changes only what is seen. Whoever calls it has to set bubbleIsShow as well, or the next tap
// starts from the wrong state.
void UIGlobalRankPlayerItem::EnableBubble(bool enable)
{
    if (bubbleContainer)
        bubbleContainer->SetActive(enable);
}

void UIGlobalRankPlayerItem::CloseBubble()
{
    bubbleIsShow = false;
    EnableBubble(false);
}

// Needs a stored record with a non-zero Facebook id and an address; otherwise the picture stays as
// it is.
void UIGlobalRankPlayerItem::TryLoadUserImage()
{
    if (!_playerProfile || _playerProfile->facebookid == 0 || _playerProfile->fbavatarurl.empty())
        return;
    // The address comes from another player's profile, so only pictures of the web are fetched.
    if (!RankRowParts::IsWebAddress(_playerProfile->fbavatarurl))
        return Log("fbavatarurl Error: {}", "not a web address");
    // On the shared host, so that a picture still reaches the cache when the list is closed before it comes.
    InvokeHelper::Invoke(UIAnimationAssistant::GetUserImage(std::to_string(_playerProfile->facebookid), playerPicImage,
                                                            _playerProfile->fbavatarurl));
}

void UIGlobalRankPlayerItem::OnClickBubbleButton()
{
    // Only a tournament window that is already there is asked; a tap never makes one.
    if (const auto tournament =
            UIMainController::Instance()->GetWindow(UIEventStarTournament::NameId).As<UIEventStarTournament>())
        tournament->DisableAllBubbles(Owner()->SiblingIndex());
    // The row flips its own bubble after the window has been told which row was tapped, so a tap
    // on a closed bubble opens it and the next tap closes it.
    bubbleIsShow = !bubbleIsShow;
    EnableBubble(bubbleIsShow);
}
