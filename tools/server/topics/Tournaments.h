// The weekly star and clan tournaments: enrolment, the checks, the claims and their rankings. The rules are written
// down in tools/server/tournament-rules.md.
#pragma once

#include "Service.h"

#include <optional>

namespace tournaments {

/// Makes the tables; safe to call again.
void AddTables(Database& database);

/// The stars of the account's stored save of that date, as kept when it was stored; none when it cannot be read.
std::optional<std::int64_t> StoredStars(Database& database, AccountId account, std::int64_t date);
/// Counts the stars that a newly stored save of that date holds above those of the one before it (none for the first),
/// and keeps them for the next.
void TakeSavedStars(Database& database, AccountId account, std::int64_t date, std::optional<std::int64_t> previous,
                    const engine::Json& state);

/// Notes when, on the tournaments' clock, the account joined the clan: a clan tournament that had ended by then is
/// none of theirs to be told of or to claim.
void TakeClanJoin(Database& database, AccountId account, const std::string& clanTag);

/// The caller's star tournament group, best first ("social.personalrank" of list type 12).
engine::Json StarGroupList(Service& service, AccountId caller, int listType);
/// The clans of the caller's clan tournament, best first (list type 10).
engine::Json ClanList(Service& service, AccountId caller, int listType);
/// The members of a clan ranked by what they gained in the caller's clan tournament (list type 11).
engine::Json MemberList(Service& service, AccountId caller, const std::string& clanTag, int listType);

} // namespace tournaments
