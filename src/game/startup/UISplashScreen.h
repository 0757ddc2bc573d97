#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// The first object of the game to wake: it records the start, opens the loading screen and starts the game.
class UISplashScreen : public Component {
public:
    /// A logo that fades in and out; the start does not play them, but a splash that wants to can.
    class UISplash {
    public:
        struct PlatformTimes {
            static void Describe(TypeBuilder<PlatformTimes>& type);

            std::string platform;
            float fadeIn = 0;
            float fadeOut = 0;
        };

        static void Describe(TypeBuilder<UISplash>& type);

        Routine Show();

        Ref<engine::Graphic> picture;
        float fadeInDuration = 0.5f;
        float fadeOutDuration = 0.5f;
        std::vector<PlatformTimes> ovverideTimes;
        Event<> OnStart, OnShow, OnEnd;
    };

    static void Describe(TypeBuilder<UISplashScreen>& type);

    void Init();
    void OnCreate() override { Init(); }

    std::vector<UISplash> splashes;
    Event<> Final;
};
