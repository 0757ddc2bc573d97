/*
 * Stores the start time, sets the frame rate, has the scene loader show its screen and creates the
 * analytics objects unless they exist, then tracks a first funnel step. All this happens in Init,
 * which runs as the object is created. UISplash::Show is separate from it and plays one logo as a
 * routine, raising its events in order.
 */
#include "game/startup/UISplashScreen.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/backoffice/KelpGamesBackofficeAnalyticsSystem.h"
#include "core/DateTimeUtils.h"
#include "engine/app/Application.h"
#include "engine/assets/Template.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Graphic.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"

using namespace engine;

namespace {

constexpr int FramesPerSecond = 60;

} // namespace

ENGINE_TYPE(UISplashScreen, Component);

void UISplashScreen::UISplash::PlatformTimes::Describe(TypeBuilder<PlatformTimes>& type)
{
    ENGINE_FIELDS(type, platform, fadeIn, fadeOut);
}

void UISplashScreen::UISplash::Describe(TypeBuilder<UISplash>& type)
{
    ENGINE_FIELDS(type, picture, fadeInDuration, fadeOutDuration, ovverideTimes, OnStart, OnShow, OnEnd);
}

void UISplashScreen::Describe(TypeBuilder<UISplashScreen>& type)
{
    ENGINE_FIELDS(type, splashes, Final);
}

void UISplashScreen::Init()
{
    KeyValueStore::SetInt("gamestarttime", DateTimeUtils::GetCurrentTime());
    KeyValueStore::Save();
    Application::SetTargetFrameRate(FramesPerSecond);
    const auto loader = SceneLoader::Instance();
    loader->ShowSplashScreen();
    loader->CheckFirstEnterCartoon();
    // The services object is kept across scenes, so making it again when the controller already
    // exists would leave two.
    if (!AnalyticsController::HasInstance()) {
        // The facade finds its systems beside it when it starts, in the next frame.
        const Ref<AnalyticsController> analytics = AnalyticsController::CreateInstance(true);
        analytics->Owner()->AddComponent<KelpGamesBackOfficeSDK::KelpGamesBackofficeAnalyticsSystem>();
        AppBackofficeAnalyticsController::CreateInstance(true);
        Scenes::KeepAcrossScenes(Instantiate(LoadTemplate("analytics/AnalyticsServices")));
    }
    AnalyticsController::TrackFunnelEvent(TrackFunnelEventData("Logo"), false);
}

Routine UISplashScreen::UISplash::Show()
{
    OnStart.Raise();
    float fadeIn = fadeInDuration, fadeOut = fadeOutDuration;
    // A platform listed twice takes its last entry, since the loop does not stop at a match.
    for (const PlatformTimes& times : ovverideTimes)
        if (times.platform == AppUtils::GetPlatformType()) {
            fadeIn = times.fadeIn;
            fadeOut = times.fadeOut;
        }
    // With a time of 0 or no picture the fade and its wait are skipped, but the events are still
    // raised. With a picture and fade times of 0 and 0.5, OnShow comes at once and OnEnd about
    // half a second later.
    if (fadeIn > 0 && picture) {
        const Tween tween = Tweens::Fade(picture, 1, fadeIn);
        co_await Until([tween] { return !tween.IsPlaying(); });
    }
    OnShow.Raise();
    if (fadeOut > 0 && picture) {
        const Tween tween = Tweens::Fade(picture, 0, fadeOut);
        co_await Until([tween] { return !tween.IsPlaying(); });
    }
    OnEnd.Raise();
}
