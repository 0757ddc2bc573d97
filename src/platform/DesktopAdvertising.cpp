/*
 * Plays pretend advertisements on a full-screen object and reports their course to one listener. A
 * show passes IsReady, then Cover, which instantiates the screen and hands two callbacks to Play;
 * Update advances the video, and Finish removes the screen and reports how it ended. While
 * `screen` is set, no further show is ready. Start must come first, since it sets the listener
 * that the show methods need. Delayed answers hold a weak pointer to `self`, so they lapse when
 * the network is destroyed.
 */
#include "platform/DesktopAdvertising.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/StandIn.h"

#include <cmath>

namespace platform {

using namespace engine;

ENGINE_TYPE_NAMED(StandInVideo, Component, "StandInVideo");

namespace {

enum Status { LoadFailed = 0, Loaded = 1, Closed = 2, PlayedToEnd = 3 };

} // namespace

std::unique_ptr<Advertising> Advertising::MakeDefault()
{
    return std::make_unique<DesktopAdvertising>();
}

void StandInVideo::Describe(TypeBuilder<StandInVideo>& type)
{
    // Play and Update use these references without testing them for null, so the template has to
    // fill in each one.
    ENGINE_REQUIRED(type, secondsLeft, progress, skipButton, closeButton, rewardBadge);
    ENGINE_METHODS(type, Skip, Close);
}

void StandInVideo::Play(double seconds, double stopAfter, bool rewarded, std::function<void()> reachedEnd,
                        std::function<void(bool)> ended)
{
    paying = rewarded;
    length = seconds;
    stopAt = stopAfter;
    played = 0;
    onReachedEnd = std::move(reachedEnd);
    onEnded = std::move(ended);
    skipButton->SetActive(true);
    closeButton->SetActive(false);
    rewardBadge->SetActive(false);
    Update();
}

void StandInVideo::Update()
{
    // Handled before the early return below, so that Escape still closes the screen once the video
    // has ended.
    if (onEnded && Input::KeyPressed(Key::Escape))
        return HasEnded() ? Close() : Skip();
    // Past the end this returns, so the part that swaps the buttons and calls `onReachedEnd` runs
    // only in the frame in which `played` reaches `length`.
    if (!onEnded || HasEnded())
        return;
    // The video runs on the clock of the wall, whatever the game's speed.
    played = std::min(length, played + Time::UnscaledDelta());
    // A full 5-second video gets a `stopAt` of 6, which `played`, capped at 5, never reaches; an
    // interrupted one gets 2.5 and ends here as unwatched.
    if (played >= stopAt)
        return Finish(false);
    progress->SetFillAmount(static_cast<float>(played / length));
    // Rounded up, so 4.2 seconds left reads "5" and "0" appears only at the end.
    secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(length - played))));
    if (!HasEnded())
        return;
    secondsLeft->Owner()->SetActive(false);
    skipButton->SetActive(false);
    closeButton->SetActive(true);
    rewardBadge->SetActive(paying);
    if (onReachedEnd)
        onReachedEnd();
}

void StandInVideo::Skip()
{
    if (!HasEnded())
        Finish(false);
}

void StandInVideo::Close()
{
    if (HasEnded())
        Finish(true);
}

void StandInVideo::Finish(bool watched)
{
    // Moving the callback out first means that a second Finish finds none, and `ended` is heard
    // once.
    auto ended = std::move(onEnded);
    onEnded = nullptr;
    Destroy(Owner());
    if (ended)
        ended(watched);
}

void DesktopAdvertising::Start(AdvertisingListener& newListener)
{
    listener = &newListener;
    started = true;
    startedAt = Time::UnscaledNow();
    // Without a network the listener gets no answer at all, not even a failure.
    if (!HasNetwork())
        return;
    const double loading = mode == AdvertisingMode::ReadyLater ? readySeconds : 0;
    AnswerLater(
        [weak = std::weak_ptr(self)] {
            if (const auto alive = weak.lock(); alive && (*alive)->listener) {
                (*alive)->listener->OnRewardedVideoStatus(Loaded);
                (*alive)->listener->OnInterstitialStatus(Loaded);
            }
        },
        loading);
}

void DesktopAdvertising::Stop(AdvertisingListener& oldListener)
{
    if (listener == &oldListener)
        listener = nullptr;
}

bool DesktopAdvertising::IsReady() const
{
    if (!started || !HasNetwork() || screen)
        return false;
    // With a start at 100 and `readySeconds` of 10, shows are ready from 110 on.
    return mode != AdvertisingMode::ReadyLater || Time::UnscaledNow() >= startedAt + readySeconds;
}

void DesktopAdvertising::FailRewardedVideo()
{
    AnswerLater([weak = std::weak_ptr(self)] {
        const auto alive = weak.lock();
        if (!alive || !(*alive)->listener)
            return;
        AdvertisingListener& to = *(*alive)->listener;
        to.OnRewardedVideoStatus(LoadFailed);
        to.OnRewardedVideoFailed();
        to.OnRewardedVideoStatus(Closed);
    });
}

// Needs a non-null `listener`, which both callers check first.
bool DesktopAdvertising::Cover(double seconds, bool rewarded, std::function<void()> reachedEnd,
                               std::function<void(bool)> ended)
{
    const Ref<SceneObject> art = LoadTemplate(ScreenTemplate);
    if (!art)
        return false;
    const Ref<SceneObject> made = Instantiate(art);
    Scenes::KeepAcrossScenes(made);
    screen = made->GetComponent<StandInVideo>();
    if (!screen) {
        Destroy(made);
        return false;
    }
    const double stopAfter = mode == AdvertisingMode::Interrupted ? seconds / 2 : seconds + 1;
    ++shown;
    listener->OnCovering(true);
    // A listener that has stopped listening, or a network that was replaced, hears nothing of the screen.
    const std::weak_ptr<DesktopAdvertising*> weak = self;
    screen->Play(
        seconds, stopAfter, rewarded,
        [this, weak, reachedEnd = std::move(reachedEnd)] {
            if (weak.lock() && listener)
                reachedEnd();
        },
        [this, weak, ended = std::move(ended)](bool toTheEnd) {
            if (!weak.lock())
                return;
            // Cleared before the listener is tested, so that the next show can be ready even if
            // the listener stopped during this one.
            screen = nullptr;
            if (!listener)
                return;
            listener->OnCovering(false);
            ended(toTheEnd);
        });
    return true;
}

void DesktopAdvertising::ShowRewardedVideo(const std::string& placement)
{
    Log("desktop advertising: video for {}", placement);
    if (!listener)
        return;
    if (!IsReady() || mode == AdvertisingMode::Failed)
        return FailRewardedVideo();
    // A skipped video reports only Closed. One that ran out reports PlayedToEnd while its screen
    // is still up, then completion and Closed once the player closes it.
    const bool shown = Cover(
        VideoSeconds, true, [this] { listener->OnRewardedVideoStatus(PlayedToEnd); },
        [this](bool toTheEnd) {
            if (toTheEnd) {
                ++watched;
                listener->OnRewardedVideoCompleted();
            }
            listener->OnRewardedVideoStatus(Closed);
        });
    if (!shown)
        FailRewardedVideo();
}

void DesktopAdvertising::ShowInterstitial(const std::string& placement)
{
    Log("desktop advertising: interstitial for {}", placement);
    if (!listener)
        return;
    const auto fail = [weak = std::weak_ptr(self)] {
        if (const auto alive = weak.lock(); alive && (*alive)->listener)
            (*alive)->listener->OnInterstitialStatus(LoadFailed);
    };
    if (!IsReady() || mode == AdvertisingMode::Failed)
        return AnswerLater(fail);
    // An interstitial counts as completed even when skipped, and it never adds to `watched`.
    const bool shown = Cover(
        InterstitialSeconds, false, [this] { listener->OnInterstitialStatus(PlayedToEnd); },
        [this](bool) {
            listener->OnInterstitialStatus(Closed);
            listener->OnInterstitialCompleted();
        });
    if (!shown)
        AnswerLater(fail);
}

void DesktopAdvertising::ShowBanner()
{
    // Asking while a video covers the screen leaves the banner hidden, because nothing is ready
    // then.
    bannerShown = IsBannerReady();
}

void DesktopAdvertising::RequestBanner()
{
    // The mode is read when the answer runs, so a change made after the request still counts.
    AnswerLater([weak = std::weak_ptr(self)] {
        if (const auto alive = weak.lock(); alive && (*alive)->listener)
            (*alive)->listener->OnBannerStatus((*alive)->HasNetwork() ? Loaded : LoadFailed);
    });
}

} // namespace platform
