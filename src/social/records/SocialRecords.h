// The records in which the social features and the game server exchange players, clans, chat lines, mails, lists and
// level results. They travel as JSON objects keyed by the field names, in declaration order; a key that an answer
// lacks keeps the field's default.
#pragma once

#include "engine/data/Json.h"
#include "player/save/sections/NPCData.h"
#include "server/transport/GameServerResponse.h"

#include <cstdint>
#include <string>
#include <vector>

/// One player's profile.
struct UserProfileS {
    static void Describe(engine::TypeBuilder<UserProfileS>& type);

    std::string usertag;
    std::string nick;
    std::string avatar;
    int level = 0;
    int totalstars = 0;
    int totalattempts = 0;
    int totalwins = 0;
    std::int64_t totalscore = 0;
    int tristarwins = 0;
    int livesdonated = 0;
    int livesreceived = 0;
    std::int64_t facebookid = 0;
    std::string fbavatarurl;
    /// Shown through the country-name table.
    int country = 0;
    int leaguelevel = 0;
    std::int64_t leaguescore = 0;
    int bestlglevel = 0;
    std::int64_t bestlgscore = 0;
    /// Counted from 0; -1 for none.
    int startourrank = 0;
    int startourscore = 0;
    /// Counted from 0; -1 for none.
    int beststrank = 0;
    int beststscore = 0;
    /// Empty for a player in no clan.
    std::string clantag;
    std::string clanname;
    std::string clanbadge;
    int clanlevel = 0;
    /// Below 2 the asking player neither befriends nor follows this one.
    int relations = 0;
    std::vector<NPCData::NPCStats> npcstatlist;
};

/// A bare user tag.
struct UserTag {
    static void Describe(engine::TypeBuilder<UserTag>& type);

    std::string usertag;
};

/// A player as friend, ranking and member lists show them.
struct FriendInfoS {
    static void Describe(engine::TypeBuilder<FriendInfoS>& type);

    std::string usertag;
    std::string nick;
    std::string avatar;
    int level = 0;
    std::int64_t totalscore = 0;
    std::int64_t totalstars = 0;
    int livesdonated = 0;
    int livesreceived = 0;
    std::int64_t facebookid = 0;
    std::string fbavatarurl;
    std::string clantag;
    std::string clanname;
    std::string clanbadge;
    int clanlevel = 0;
    std::int64_t online = 0;
};

/// One clan.
struct ClanInfoS {
    static void Describe(engine::TypeBuilder<ClanInfoS>& type);

    std::string clantag;
    std::string name;
    std::string desc;
    std::string badge;
    /// The level a player must have reached to join.
    int requiredlevel = 0;
    /// 0 open, 1 by invitation only, 2 closed, 3 full.
    int status = 0;
    /// The clan's country code, 0 to 240.
    int location = 0;
    std::string foundertag;
    std::string createddate;
    int score = 0;
    int level = 0;
    int totalhelps = 0;
    int weeklyhelps = 0;
    int member = 0;
    int maxmember = 0;
    int seasonrank = 0;
    int seasoncore = 0;
    int seasonhelps = 0;
    int clantourrank = 0;
    int clantourscore = 0;
    int bestctrank = 0;
    int bestctscore = 0;
};

/// One member of a clan.
struct ClanMemberInfoS {
    static void Describe(engine::TypeBuilder<ClanMemberInfoS>& type);

    std::string usertag;
    std::string nick;
    std::string avatar;
    std::int64_t totalscore = 0;
    std::string clantag;
    std::string clanbadge;
    int clanlevel = 0;
    std::string clanrole;
};

struct ClanMembersS {
    static void Describe(engine::TypeBuilder<ClanMembersS>& type);

    std::vector<FriendInfoS> arrfriendinfo;
};

/// A clan chat line as the server keeps it. Its content is pairs of a key, "@;" and a value, joined by "@@".
struct ClanChatMsgS {
    static void Describe(engine::TypeBuilder<ClanChatMsgS>& type);

    std::string timestamp;
    std::string msgcontent;
};

/// An ordinary chat line: the content's pair "type" is "0".
struct ClanChatMsgCommon {
    static void Describe(engine::TypeBuilder<ClanChatMsgCommon>& type);

    std::string usertag;
    std::string usernick;
    std::string type;
    std::string msgcontent;
    std::string timestamp;
    std::string clantag;
};

/// A member asks for lives: the content's pair "type" is "1".
struct ClanChatMsgRequestLife {
    static void Describe(engine::TypeBuilder<ClanChatMsgRequestLife>& type);

    std::string usertag;
    std::string usernick;
    std::string type;
    /// Lives received so far.
    std::string received;
    /// Lives asked for.
    std::string request;
    /// From the chat line, not from its pairs.
    std::string timestamp;
    std::string msgid;
};

/// A life sent to a member.
struct ClanChatMsgSendLife {
    static void Describe(engine::TypeBuilder<ClanChatMsgSendLife>& type);

    std::string sendertag;
    std::string sendernick;
    std::string type;
    std::string clantag;
};

/// Goods that a mail carries.
struct MailAttachments {
    static void Describe(engine::TypeBuilder<MailAttachments>& type);

    std::string type;
    /// A number, written as text.
    std::string amount;
};

/// One mail of the player's mailbox.
struct MailObjectS {
    static void Describe(engine::TypeBuilder<MailObjectS>& type);

    /// What an accept sends back; the inbox entry's `Index`.
    int id = 0;
    /// The sender's user tag.
    std::string from;
    std::string to;
    std::string subject;
    std::string body;
    std::vector<MailAttachments> attachments;
    /// A `RequestInfo::RequestType` number.
    int msgtype = 0;
    int isaccepted = 0;
    std::string timecreate;
    /// "kelpclan" from a clan member, "friendlist" from an in-game friend, "admin" from the game itself.
    std::string socialref;
};

/// Who got a life from the player today.
struct LifeSentToToday {
    static void Describe(engine::TypeBuilder<LifeSentToToday>& type);

    std::string to;
    /// Unix seconds, written as text.
    std::string unixtime;
};

/// One level's results.
struct LevelStatsItem {
    static void Describe(engine::TypeBuilder<LevelStatsItem>& type);

    /// A shorter form: "lv", "star", "atp", "win", "fls", "mvs" and "ft", which holds a real number.
    engine::Json ToCompactJson() const;
    static LevelStatsItem FromCompactJson(const engine::Json& json);

    int levelid = 0;
    int attempts = 0;
    int wins = 0;
    int fails = 0;
    int bestscores = 0;
    /// 0 to 3.
    int beststars = 0;
    /// 0 while no win has counted its moves.
    int leastmoves = 0;
    /// Unix seconds at which the item was made.
    std::int64_t firsttime = 0;
};

struct ListFriendInfoAndLevelData {
    static void Describe(engine::TypeBuilder<ListFriendInfoAndLevelData>& type);

    FriendInfoS friendinfo;
    LevelStatsItem levelstats;
};

/// Friends' results on one level.
struct LevelDataList {
    static void Describe(engine::TypeBuilder<LevelDataList>& type);

    int levelid = 0;
    std::vector<ListFriendInfoAndLevelData> listFriendInfoAndLevelData;
};

struct ScoreItem {
    static void Describe(engine::TypeBuilder<ScoreItem>& type);

    std::string facebookid;
    std::string score;
};

/// A score list by Facebook id.
struct ScoreData {
    static void Describe(engine::TypeBuilder<ScoreData>& type);

    std::string myscore;
    std::vector<ScoreItem> listscoreItem;
};

struct FriendInfoListDataS {
    static void Describe(engine::TypeBuilder<FriendInfoListDataS>& type);

    std::vector<FriendInfoS> arrfriendinfo;
};

struct ClanMemberInfoListDataS {
    static void Describe(engine::TypeBuilder<ClanMemberInfoListDataS>& type);

    std::vector<FriendInfoS> arrfriendinfo;
};

struct ClanChatMsgListDataS {
    static void Describe(engine::TypeBuilder<ClanChatMsgListDataS>& type);

    std::vector<ClanChatMsgS> arrclanchatmsg;
};

/// The mails as a wrapped list; answers put the mails directly in `data` instead.
struct MailListDataS {
    static void Describe(engine::TypeBuilder<MailListDataS>& type);

    std::vector<MailObjectS> arrmailinfo;
};

struct ClanGlobalRankListDataS {
    static void Describe(engine::TypeBuilder<ClanGlobalRankListDataS>& type);

    std::vector<ClanInfoS> arrclaninfo;
};

/// An answer that also tells which list it holds, a `ListType` number.
template <class T>
struct ListResponse : GameServerResponse<T> {
    static void Describe(engine::TypeBuilder<ListResponse>& type)
    {
        type.template Base<GameServerResponse<T>>();
        ENGINE_FIELDS(type, listtype);
    }

    int listtype = 0;
};

using KelpGamesUserProfileResponse = GameServerResponse<UserProfileS>;
using KelpGamesFriendListResponse = ListResponse<FriendInfoListDataS>;
using KelpGamesClanMemberListResponse = ListResponse<ClanMemberInfoListDataS>;
using KelpGamesClanChatMsgListResponse = GameServerResponse<ClanChatMsgListDataS>;
using KelpGamesMailListResponse = GameServerResponse<std::vector<MailObjectS>>;
using KelpGamesLifeSentTodayResponse = GameServerResponse<std::vector<LifeSentToToday>>;
using ClanInfoResponse = GameServerResponse<ClanInfoS>;
using ClanGlobalRankListResponse = ListResponse<ClanGlobalRankListDataS>;
using LevelStatResponse = GameServerResponse<LevelDataList>;
using ScoreResponse = GameServerResponse<ScoreData>;
