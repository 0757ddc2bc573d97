/*
 * Lists, for each social record, the members that the engine's reflection carries to and from
 * JSON, and gives level results a second, hand-written short form. Each `Describe` only registers
 * fields on the builder it is given and keeps no state. Records nest through their members, so a
 * list record's elements are laid out by the element type's own `Describe`. Since a member's name
 * is also its key, renaming one changes the exchanged format, and a new member must be added to
 * its list here to travel.
 */
#include "social/records/SocialRecords.h"

#include "engine/reflect/Describe.h"

void UserProfileS::Describe(engine::TypeBuilder<UserProfileS>& type)
{
    ENGINE_FIELDS(type, usertag, nick, avatar, level, totalstars, totalattempts, totalwins, totalscore, tristarwins,
                  livesdonated, livesreceived, facebookid, fbavatarurl, country, leaguelevel, leaguescore, bestlglevel,
                  bestlgscore, startourrank, startourscore, beststrank, beststscore, clantag, clanname, clanbadge,
                  clanlevel, relations, npcstatlist);
}

void UserTag::Describe(engine::TypeBuilder<UserTag>& type)
{
    ENGINE_FIELDS(type, usertag);
}

void FriendInfoS::Describe(engine::TypeBuilder<FriendInfoS>& type)
{
    ENGINE_FIELDS(type, usertag, nick, avatar, level, totalscore, totalstars, livesdonated, livesreceived, facebookid,
                  fbavatarurl, clantag, clanname, clanbadge, clanlevel, online);
}

void ClanInfoS::Describe(engine::TypeBuilder<ClanInfoS>& type)
{
    ENGINE_FIELDS(type, clantag, name, desc, badge, requiredlevel, status, location, foundertag, createddate, score,
                  level, totalhelps, weeklyhelps, member, maxmember, seasonrank, seasoncore, seasonhelps, clantourrank,
                  clantourscore, bestctrank, bestctscore);
}

void ClanMemberInfoS::Describe(engine::TypeBuilder<ClanMemberInfoS>& type)
{
    ENGINE_FIELDS(type, usertag, nick, avatar, totalscore, clantag, clanbadge, clanlevel, clanrole);
}

void ClanMembersS::Describe(engine::TypeBuilder<ClanMembersS>& type)
{
    ENGINE_FIELDS(type, arrfriendinfo);
}

void ClanChatMsgS::Describe(engine::TypeBuilder<ClanChatMsgS>& type)
{
    ENGINE_FIELDS(type, timestamp, msgcontent);
}

// The builder is called `record` here because this type has a member named `type`; a parameter of
// that name would hide it and clash with the field in the list.
void ClanChatMsgCommon::Describe(engine::TypeBuilder<ClanChatMsgCommon>& record)
{
    ENGINE_FIELDS(record, usertag, usernick, type, msgcontent, timestamp, clantag);
}

void ClanChatMsgRequestLife::Describe(engine::TypeBuilder<ClanChatMsgRequestLife>& record)
{
    ENGINE_FIELDS(record, usertag, usernick, type, received, request, timestamp, msgid);
}

void ClanChatMsgSendLife::Describe(engine::TypeBuilder<ClanChatMsgSendLife>& record)
{
    ENGINE_FIELDS(record, sendertag, sendernick, type, clantag);
}

void MailAttachments::Describe(engine::TypeBuilder<MailAttachments>& record)
{
    ENGINE_FIELDS(record, type, amount);
}

void MailObjectS::Describe(engine::TypeBuilder<MailObjectS>& type)
{
    ENGINE_FIELDS(type, id, from, to, subject, body, attachments, msgtype, isaccepted, timecreate, socialref);
}

void LifeSentToToday::Describe(engine::TypeBuilder<LifeSentToToday>& type)
{
    ENGINE_FIELDS(type, to, unixtime);
}

void LevelStatsItem::Describe(engine::TypeBuilder<LevelStatsItem>& type)
{
    ENGINE_FIELDS(type, levelid, attempts, wins, fails, bestscores, beststars, leastmoves, firsttime);
}

// `bestscores` is left out, so this form cannot stand in for the full one. Level 12 with 5
// attempts, 2 wins, 3 fails, 3 stars and 18 moves gives lv 12, star 3, atp 5, win 2, fls 3, mvs
// 18. As a double, `firsttime` stays exact up to 2^53, far beyond present Unix seconds.
engine::Json LevelStatsItem::ToCompactJson() const
{
    return engine::Json::Object({{"lv", levelid},
                                 {"star", beststars},
                                 {"atp", attempts},
                                 {"win", wins},
                                 {"fls", fails},
                                 {"mvs", leastmoves},
                                 {"ft", static_cast<double>(firsttime)}});
}

// Must read the same keys that `ToCompactJson` writes. `bestscores` has no key and is not set, so
// it comes back as 0 whatever it was before. The initializers have to follow the members'
// declaration order, which differs from the order of the keys above.
LevelStatsItem LevelStatsItem::FromCompactJson(const engine::Json& json)
{
    return {.levelid = json["lv"].AsInt(),
            .attempts = json["atp"].AsInt(),
            .wins = json["win"].AsInt(),
            .fails = json["fls"].AsInt(),
            .beststars = json["star"].AsInt(),
            .leastmoves = json["mvs"].AsInt(),
            .firsttime = json["ft"].AsInt()};
}

void ListFriendInfoAndLevelData::Describe(engine::TypeBuilder<ListFriendInfoAndLevelData>& type)
{
    ENGINE_FIELDS(type, friendinfo, levelstats);
}

void LevelDataList::Describe(engine::TypeBuilder<LevelDataList>& type)
{
    ENGINE_FIELDS(type, levelid, listFriendInfoAndLevelData);
}

// Here `facebookid` is text, unlike the 64-bit number in the player records, so matching the two
// needs a conversion.
void ScoreItem::Describe(engine::TypeBuilder<ScoreItem>& type)
{
    ENGINE_FIELDS(type, facebookid, score);
}

void ScoreData::Describe(engine::TypeBuilder<ScoreData>& type)
{
    ENGINE_FIELDS(type, myscore, listscoreItem);
}

void FriendInfoListDataS::Describe(engine::TypeBuilder<FriendInfoListDataS>& type)
{
    ENGINE_FIELDS(type, arrfriendinfo);
}

// The elements are `FriendInfoS`, not `ClanMemberInfoS`, so a member's `clanrole` is not read from
// this list.
void ClanMemberInfoListDataS::Describe(engine::TypeBuilder<ClanMemberInfoListDataS>& type)
{
    ENGINE_FIELDS(type, arrfriendinfo);
}

void ClanChatMsgListDataS::Describe(engine::TypeBuilder<ClanChatMsgListDataS>& type)
{
    ENGINE_FIELDS(type, arrclanchatmsg);
}

void MailListDataS::Describe(engine::TypeBuilder<MailListDataS>& type)
{
    ENGINE_FIELDS(type, arrmailinfo);
}

// The popup's country clan ranking arrives in this record too, not just the world one; `listtype`
// sits in the enclosing response.
void ClanGlobalRankListDataS::Describe(engine::TypeBuilder<ClanGlobalRankListDataS>& type)
{
    ENGINE_FIELDS(type, arrclaninfo);
}
