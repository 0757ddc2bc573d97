#pragma once

#include "core/Basics.h"
#include "match3/level/Match3Type.h"

/// Which levels `ScreenshotBot` photographs, and where the pictures go.
class ScreenshotBotSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<ScreenshotBotSettings>& type);

    /// The game never starts the bot by itself, whatever `isOn` holds.
    static bool IsOn() { return false; }

    bool isOn = false;
    /// "{0}" stands for the level number.
    std::string path;
    Match3Type match3Type = Match3Type::Default;
    std::string match3TypeKey;
    int minLevel = 0;
    /// The first level that is not photographed.
    int maxLevel = 100;
    int randomSeed = -1;
};
