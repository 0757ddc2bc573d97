/*
 * Compares a given level with the stored one once type and key both match.
 */
#include "analytics/LevelCondition.h"

#include "engine/reflect/Describe.h"

using namespace engine;

void LevelCondition::Describe(TypeBuilder<LevelCondition>& type)
{
    ENGINE_FIELDS(type, match3Type, match3TypeKey, match3Level);
}

bool LevelCondition::IsReady(ComparerType comparerType, Match3Type type, const std::string& key, int level) const
{
    if (type != match3Type || key != match3TypeKey)
        return false;
    switch (comparerType) {
    // The given level stands on the left: with match3Level 10, GreaterEqual accepts 12 and rejects
    // 9.
    case ComparerType::Equal: return level == match3Level;
    case ComparerType::GreaterEqual: return level >= match3Level;
    case ComparerType::LessEqual: return level <= match3Level;
    case ComparerType::Greater: return level > match3Level;
    case ComparerType::Less: return level < match3Level;
    }
    return false;
}
