#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "platform/Advertising.h"

#include <functional>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace platform {

/// How the desktop network behaves.
ENGINE_ENUM(AdvertisingMode,
            /// Always has a video; each one plays to the end unless the player skips it.
            Ready,
            /// Has no network at all.
            NeverReady,
            /// Has a video `readySeconds` after it started.
            ReadyLater,
            /// Its videos stop half-way, as when a call comes in.
            Interrupted,
            /// Says it has a video, but fails to play it.
            Failed);

/// The full-screen picture that a desktop video shows: a short animated scene, the seconds left, a skip button while it
/// plays and a close button once it has ended.
class StandInVideo : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StandInVideo>& type);

    /// `ended` hears whether the video was watched to the end, once, when the screen goes.
    /// A rewarded video shows that it has paid once it has ended.
    void Play(double seconds, double stopAfter, bool rewarded, std::function<void()> reachedEnd,
              std::function<void(bool)> ended);
    bool HasEnded() const { return played >= length; }

    void Update() override;
    /// Leaves before the end; so does the back key.
    void Skip();
    /// Leaves after the end; so does the back key.
    void Close();

private:
    void Finish(bool watched);

    engine::Ref<engine::Text> secondsLeft;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::SceneObject> skipButton;
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> rewardBadge;
    double length = 0;
    double played = 0;
    double stopAt = 0;
    bool paying = false;
    std::function<void()> onReachedEnd;
    std::function<void(bool)> onEnded;
};

/// The desktop stand-in of the advertisement network. Its videos are `StandInVideo` screens of
/// `platform/VideoScreen`; its interstitials are the same screen without a reward; its banner draws nothing.
class DesktopAdvertising : public Advertising {
public:
    static constexpr char ScreenTemplate[] = "platform/VideoScreen";
    static constexpr double VideoSeconds = 5;
    static constexpr double InterstitialSeconds = 3;

    bool HasNetwork() const override { return mode != AdvertisingMode::NeverReady; }
    void Start(AdvertisingListener& listener) override;
    void Stop(AdvertisingListener& listener) override;

    bool IsRewardedVideoReady() const override { return IsReady(); }
    bool IsInterstitialReady() const override { return IsReady(); }
    bool IsBannerReady() const override { return IsReady(); }
    void ShowRewardedVideo(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowBanner() override;
    void HideBanner() override { bannerShown = false; }
    void RequestBanner() override;

    bool IsCovering() const override { return static_cast<bool>(screen); }
    std::string AdvertisingId() const override { return HasNetwork() ? "00000000-desk-top0-0000-advertising0" : ""; }

    /// The screen that is showing, if any.
    engine::Ref<StandInVideo> Screen() const { return screen; }
    bool IsBannerShown() const { return bannerShown; }
    /// How many videos and interstitials have covered the screen, and how many of them were watched to the end.
    int ShownCount() const { return shown; }
    int WatchedCount() const { return watched; }

    /// Tests and tools start without a network; the game chooses `Ready`.
    AdvertisingMode mode = AdvertisingMode::NeverReady;
    /// For `ReadyLater`: seconds from the start.
    double readySeconds = 10;

private:
    bool IsReady() const;
    /// Reports a failed show in later frames.
    void FailRewardedVideo();
    /// Covers the screen with a video; false when it cannot.
    bool Cover(double seconds, bool rewarded, std::function<void()> reachedEnd, std::function<void(bool)> ended);

    AdvertisingListener* listener = nullptr;
    double startedAt = 0;
    bool started = false;
    bool bannerShown = false;
    int shown = 0;
    int watched = 0;
    engine::Ref<StandInVideo> screen;
    /// Answers that come after this network was replaced do nothing.
    std::shared_ptr<DesktopAdvertising*> self = std::make_shared<DesktopAdvertising*>(this);
};

} // namespace platform
