#pragma once

#include "core/Basics.h"
#include "engine/assets/Assets.h"
#include "match3/level/Match3Type.h"

/// A level at which a town tutorial is due.
struct FUEMatch3Condition {
    static void Describe(TypeBuilder<FUEMatch3Condition>& type);

    Match3Type match3Type = Match3Type::Default;
    std::string match3Key;
    int level = 0;
    std::vector<std::string> stepFieldNames;
};

/// A town tutorial, by name, with the levels at which it is due.
struct FUEMatch3Data {
    static void Describe(TypeBuilder<FUEMatch3Data>& type);

    const FUEMatch3Condition* GetMatch3FUE(int level, Match3Type match3Type, const std::string& match3Key) const;

    std::string name;
    std::vector<FUEMatch3Condition> conditions;
};

/// The town tutorials that reaching a level brings on: the asset "GameFUESettings".
class FueMatch3Storage : public engine::Resource {
public:
    static void Describe(TypeBuilder<FueMatch3Storage>& type);

    /// Never in a production build.
    bool Disable() const;
    const FUEMatch3Data* GetFUE(int level, Match3Type match3Type, const std::string& match3Key) const;

    bool disableFUE = false;
    std::vector<FUEMatch3Data> fues;
};
