/*
 * Passes the windows' questions to the advertisement manager and copes with its absence: the
 * readiness checks then answer false, ViewsLeft gives 0, and the reports do nothing.
 */
#include "match3/screens/endings/VideoOffer.h"

#include "player/StorageController.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/iap/IAPHistory.h"

namespace VideoOffer {
namespace {

constexpr float LoadingSeconds = 25;

Ref<AdvertisementManager> Ads()
{
    return AdvertisementManager::Instance();
}

bool RequestVideo()
{
    // Readiness is asked for the out-of-moves placement, whichever placement the window offers.
    return Ads() && Ads()->IsReadyRewardVideo(PlayType::OnOutOfMoves);
}

} // namespace

bool IsUnlocked(PlayType placement)
{
    return Ads() && Ads()->IsReadyByLevelUnlocked(placement);
}

bool IsClosedToPayer(PlayType placement)
{
    // Without a manager a player who has paid counts as shut out, while one who has not is never
    // closed out here.
    return StorageController::Instance()->IAPHistory().IsDepositor() &&
           !(Ads() && Ads()->IsReadyByiAPUserCanWatch(placement));
}

bool IsWithinLimits(PlayType placement)
{
    return Ads() && Ads()->IsReadyByWatchLimits(placement);
}

bool HasCooledDown(PlayType placement)
{
    return Ads() && Ads()->IsReadyByCooldownTime(placement);
}

int ViewsLeft(PlayType placement)
{
    return Ads() ? Ads()->GetWatchLimitsToday(placement) : 0;
}

bool IsVideoReady(const std::string& asker)
{
    const bool ready = RequestVideo();
    engine::Log("{} window 检查 IsReadyRewardVideo  {}", asker, ready ? "已经ready " : "not ready");
    return ready;
}

// Runs `check` once after the wait, whether or not a video has arrived, so `check` must ask again.
// Both parameters are taken by value, which keeps them alive across the suspension.
Routine Poll(std::string asker, Action check)
{
    engine::Log("{}:: before loaded", asker);
    RequestVideo();
    co_await engine::Seconds(LoadingSeconds);
    engine::Log("{}:: after loaded ", asker);
    check();
}

void ReportPageView(const std::string& page)
{
    if (Ads())
        Ads()->OnUIPageView(page);
}

void HideBanner()
{
    if (Ads())
        Ads()->HideBanner();
}

} // namespace VideoOffer
