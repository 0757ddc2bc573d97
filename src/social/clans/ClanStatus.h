#pragma once

#include <string>

struct ClanInfoS;

/// What a clan's status and level let a player do, and what the clan screens say about it.
namespace ClanStatus {

/// "clan.status_N" in the player's language.
std::string Text(int status);
/// Why the player may not join: the status's refusal, or the level that the clan asks for when the player's highest
/// level is below it. Empty when nothing refuses.
std::string Refusal(const ClanInfoS& clan, int maxLevel);
/// Opens the alert that tells the player why a join is refused.
void ShowRefusal(const std::string& description);
/// Opens the alert that tells a player who is in a clan already.
void ShowAlreadyInClan();

} // namespace ClanStatus
