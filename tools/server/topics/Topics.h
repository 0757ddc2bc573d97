// Each topic makes its tables and routes its paths.
#pragma once

#include "Service.h"

/// Logging in, linking other services and deleting an account.
void AddLogin(Service& service);
/// The stored save, and what the game polls.
void AddState(Service& service);
/// Game versions, the bundle list and the bundles.
void AddContent(Service& service);
/// The receipt check of store purchases, and the payment records.
void AddShop(Service& service);
/// Level files and A/B tests of them.
void AddLevelTests(Service& service);
/// The back office's events, and those of the level-test address apart: records of at most 16 KB, and the newest 1,000
/// of each account. Test switch "analytics.upload": down, 500, GameError, TokenExpire or slow.
void AddAnalytics(Service& service);
void AddAnalyticsTable(Database& database);
/// Every kept event, oldest first: its account, time in milliseconds, whether it came to the test address, and the
/// record as the game sent it.
std::vector<engine::Json> AnalyticsRecords(Database& database);
/// Profiles, clans, rankings and friends.
void AddSocial(Service& service);
/// The weekly star and clan tournaments ("social.remotetrigger").
void AddTournaments(Service& service);
/// A clan's chat, and the lives that members send to answer its life requests.
void AddClanChat(Service& service);
/// The mailbox: lives, requests for lives and the game's own mails.
void AddMails(Service& service);
/// The special events that are live, from the schedule file. See events-rules.md.
void AddEvents(Service& service);
/// Invitations with a code, and the stars of a player's levels.
void AddInvite(Service& service);
/// Every player's face as a picture, at "avatars/TAG.png".
void AddAvatars(Service& service);
std::optional<std::string> AvatarPicture(const std::string& tag);
/// Puts the game's own mail with these attachments (type, amount) into a player's mailbox; says what went wrong, or
/// nothing.
std::string PutAdminMail(Database& database, const std::string& userTag, const std::string& subject,
                         const std::string& body, const std::vector<std::pair<std::string, std::string>>& attachments);
