#pragma once

// The price of a clan founding until the server's answer tells whether the clan was made. The price is spent and
// kept as unconfirmed in the same save, so a game that ends before the answer still knows of it; whatever settles it
// clears it in the save that gives the coins back, so they come back at most once.

#include <cstdint>

struct UserProfileS;

namespace ClanFounding {

/// The number of a request for the player's profile, counted in the order in which they are sent in this run.
using ProfileAsk = std::uint64_t;

/// Numbers a request for the player's profile as it is sent.
ProfileAsk NoteProfileAsked();

/// Spends the price and records it as unconfirmed in one save; false, spending nothing, when the coins do not suffice.
bool TrySpend(int price);
/// The server made the clan: the price stays spent.
void Confirm();
/// The server refused: the price comes back at once.
void Refund();
/// The answer was lost: the next profile of the player tells whether the clan was made.
void AwaitProfile();
/// A price is waiting for a profile: one spent in this game whose answer was lost, or one that an earlier game left.
bool IsUnsettled();
/// Called with every profile of the player that arrives, with the number of the request that asked for it. While no
/// founding is on its way, a profile that names no clan gives an unconfirmed price back, and one that names a clan
/// keeps it spent. Only a profile asked for after the founding was sent tells: one asked before may have been read
/// on the server before the clan was made, however late it arrives.
void Settle(const UserProfileS& profile, ProfileAsk asked);

} // namespace ClanFounding
