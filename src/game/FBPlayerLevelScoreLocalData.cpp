/*
 * Lists the fields of the ranking records for the engine's reflection; each list names every data
 * member of its struct, so a new member has to be added here as well.
 */
#include "game/FBPlayerLevelScoreLocalData.h"

#include "engine/reflect/Describe.h"

void FacebookPlayerSimpleData::Describe(engine::TypeBuilder<FacebookPlayerSimpleData>& type)
{
    ENGINE_FIELDS(type, fbname, fbpic);
}

void FBPlayerScoreData::Describe(engine::TypeBuilder<FBPlayerScoreData>& type)
{
    ENGINE_FIELDS(type, score, fbId);
}

void FBPlayerLevelData::Describe(engine::TypeBuilder<FBPlayerLevelData>& type)
{
    ENGINE_FIELDS(type, level, playerScoreDataList);
}

void FBPlayerLevelScoreLocalData::Describe(engine::TypeBuilder<FBPlayerLevelScoreLocalData>& type)
{
    ENGINE_FIELDS(type, fbPlayerData, levelDataList);
}
