#pragma once

#include "core/Basics.h"
#include "shop/ads/PlayType.h"

/// What the windows that offer a rewarded video ask before they show its button. Without an advertisement manager no
/// video is on offer.
namespace VideoOffer {

/// The name under which a window runs `Poll`.
inline constexpr char PollName[] = "CheckRewardAdReadyRoutine";

bool IsUnlocked(PlayType placement);
/// The player has paid before, and the placement is not for those who have.
bool IsClosedToPayer(PlayType placement);
bool IsWithinLimits(PlayType placement);
bool HasCooledDown(PlayType placement);
/// Today.
int ViewsLeft(PlayType placement);
/// Logs the answer after `asker`.
bool IsVideoReady(const std::string& asker);
/// Asks for a video, and calls `check` when one has had time to load. Logs after `asker`.
Routine Poll(std::string asker, Action check);

void ReportPageView(const std::string& page);
void HideBanner();

} // namespace VideoOffer
