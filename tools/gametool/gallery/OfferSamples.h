#pragma once

// The stage of the offers' samples, which tests share.

#include <memory>
#include <string>

class SpecialOffersController;

namespace gametool {

/// The shipped kinds of offer, the timed ones ending two days, five hours and seven minutes from the clock's now.
std::string SampleOfferList();

/// The town screen of a player at level 12, the UI bundle from a game server of its own, the store, and `list` as the
/// offer list in place of the server's.
std::shared_ptr<SpecialOffersController> StageOffers(const std::string& list = SampleOfferList());

} // namespace gametool
