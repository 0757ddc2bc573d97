/*
 * Pairs a stored level with the comparisons that can be made against it. IsReady does the work for
 * a comparison chosen at run time, and the named methods forward to it with a fixed one.
 */
#pragma once

#include "core/Basics.h"
#include "match3/level/Match3Type.h"

// A name added here needs a case in IsReady, which otherwise returns false for it.
ENGINE_ENUM(ComparerType, Equal, GreaterEqual, LessEqual, Greater, Less);

/// Names a level of one track, and compares other levels with it. Levels of another track never qualify.
struct LevelCondition {
    static void Describe(TypeBuilder<LevelCondition>& type);

    bool IsReady(ComparerType comparerType, Match3Type type, const std::string& key, int level) const;
    bool IsEqual(Match3Type type, const std::string& key, int level) const
    {
        return IsReady(ComparerType::Equal, type, key, level);
    }
    bool IsGreaterEqual(Match3Type type, const std::string& key, int level) const
    {
        return IsReady(ComparerType::GreaterEqual, type, key, level);
    }
    bool IsLessEqual(Match3Type type, const std::string& key, int level) const
    {
        return IsReady(ComparerType::LessEqual, type, key, level);
    }
    bool IsGreater(Match3Type type, const std::string& key, int level) const
    {
        return IsReady(ComparerType::Greater, type, key, level);
    }
    bool IsLess(Match3Type type, const std::string& key, int level) const
    {
        return IsReady(ComparerType::Less, type, key, level);
    }

    // Left at its defaults, a condition matches only type Default with an empty key.
    Match3Type match3Type = Match3Type::Default;
    std::string match3TypeKey;
    int match3Level = 0;
};
