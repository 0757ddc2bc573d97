#pragma once

// The stage of the special events' samples, which tests share.

#include <memory>
#include <string>

class SpecialEventItem;

namespace gametool {

/// The town screen of a player at level 25 with the UI bundle, and the two shipped events live from yesterday until
/// two days, five hours and some minutes from now, as the server's list would bring them. Not yet started.
void StageEvents();
/// A live event of the stage, with `finished` levels of its track played.
std::shared_ptr<SpecialEventItem> StagedEvent(const std::string& id, int finished);

} // namespace gametool
