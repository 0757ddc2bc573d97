/*
 * Decides whether the button for a rewarded video shows, and how many views it promises. Enabling
 * it reads the views left and then checks the offer: a rule against it hides the button, a loaded
 * video shows it, and otherwise a named poll looks again. The result of a video comes back through
 * `ButtonAdvertisementActionCallback`, which stops the poll before anything else.
 */
#include "match3/input/boosters/BoosterFromWatchAdButton.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelMapAssistant.h"
#include "match3/screens/endings/VideoOffer.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr PlayType Video = PlayType::OnMatch3SceneRandomBooster;

/// Null when nothing forbids the video.
const char* ReasonToHide()
{
    if (VideoOffer::IsClosedToPayer(Video))
        return "it is not for payers";
    if (!VideoOffer::IsWithinLimits(Video))
        return "today's limit is reached";
    return VideoOffer::HasCooledDown(Video) ? nullptr : "it is cooling down";
}

} // namespace

ENGINE_TYPE(BoosterFromWatchAdButton, Component);

void BoosterFromWatchAdButton::Describe(TypeBuilder<BoosterFromWatchAdButton>& type)
{
    ENGINE_REQUIRED(type, buttonWatchTV, counterText, DiffSr_BoosterBG);
    ENGINE_FIELDS(type, DiffSprite_BoosterBG, boosterAnimation);
}

void BoosterFromWatchAdButton::OnEnable()
{
    if (boosterAnimation)
        boosterAnimation->Queue("Match3SceneRandomBooster_idle");
    SetBoosterCount(VideoOffer::ViewsLeft(Video));
    CheckWatchAd(true);
    VideoOffer::ReportPageView("Match3SceneRandomBooster");
}

void BoosterFromWatchAdButton::SetBoosterCount(int count)
{
    _boosterCount = count;
    SetBoosterCounts(count);
}

// At zero the button can't be pressed, but it is not hidden here; that is up to `CheckWatchAd`.
void BoosterFromWatchAdButton::SetBoosterCounts(int count)
{
    counterText->SetNumber(count);
    buttonWatchTV->interactable = count != 0;
}

void BoosterFromWatchAdButton::CheckWatchAd(bool enable)
{
    if (const char* const reason = ReasonToHide()) {
        Log("no video for a random booster: {}", reason);
        return buttonWatchTV->Owner()->SetActive(false);
    }
    const bool ready = VideoOffer::IsVideoReady(Name());
    buttonWatchTV->Owner()->SetActive(ready);
    // The poll's own callback passes false, so a look that finds no video doesn't start another
    // poll on top of the running one.
    if (ready)
        StopRoutine(VideoOffer::PollName);
    else if (enable)
        StartRoutine(VideoOffer::Poll(Name(), [this] { CheckWatchAd(false); }), VideoOffer::PollName);
}

void BoosterFromWatchAdButton::ButtonAdvertisementActionCallback(bool flag)
{
    StopRoutine(VideoOffer::PollName);
    // A watched video leaves fewer views to show; otherwise the offer is checked afresh, with a
    // new poll if need be.
    flag ? SetBoosterCount(VideoOffer::ViewsLeft(Video)) : CheckWatchAd(true);
}

void BoosterFromWatchAdButton::SetDiffIcon()
{
    const int difficulty = LevelMapAssistant::getkvLevelBalanceLevelDiffcult(LevelLoadController::GetCurrentLevelNum());
    // The difficulty is an index from 0, and `at` throws if the list has no sprite for it.
    DiffSr_BoosterBG->SetSprite(DiffSprite_BoosterBG.at(difficulty));
}
