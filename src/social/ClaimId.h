#pragma once

#include <string>
#include <string_view>

/// A name for one taking of something that the server pays, kept by the game before it asks, so that asking again
/// after a lost answer is known to the server as the same taking: `prefix`, "-" and 16 random hex digits.
std::string NewClaimId(std::string_view prefix);
