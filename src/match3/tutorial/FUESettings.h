#pragma once

#include "analytics/LevelCondition.h"
#include "cutscenes/Node.h"

namespace Match3Engine {

class FUEAction;

/// Labels by which editors group the pieces of a tutorial.
struct FUEAttribute {
    static constexpr char CONDITION[] = "Condition";
    static constexpr char ACTION[] = "Action";
};

/// The steps of a tutorial, in the order in which they are played.
class FUEMechanic : public engine::Resource {
public:
    static void Describe(TypeBuilder<FUEMechanic>& type);

    std::vector<Asset<FUEAction>> actions;
};

/// What to play on one level.
struct FUELevel {
    static void Describe(TypeBuilder<FUELevel>& type);

    Asset<FUEMechanic> mechanic;
    LevelCondition condition;
};

/// One tutorial, which may have steps for several kinds of level.
class FUEItem : public Node {
public:
    static void Describe(TypeBuilder<FUEItem>& type);

    /// The first for that track, whatever its level.
    Asset<FUEMechanic> GetMechanic(Match3Type type, const std::string& levelKey) const;

    /// Its name in the save and in analytics.
    std::string key;
    bool shouldRepeat = false;
    std::vector<FUELevel> steps;
};

class FUESettingsItem : public FUEItem {};

} // namespace Match3Engine

/// All in-level tutorials.
class FUESettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<FUESettings>& type);
    /// From the settings bundle if it has them.
    static Asset<FUESettings> Load();

    /// The first with a step for that level; null without one.
    const Match3Engine::FUEItem* GetFUE(int level, Match3Type type, const std::string& key) const;

    /// Whatever the stored switch says.
    static constexpr bool DisableFUE = false;
    bool disableFUE = false;
    std::vector<Asset<Match3Engine::FUEItem>> settings;
};
