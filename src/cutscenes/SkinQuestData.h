#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string>

/// A row of the node that dresses characters by the quests done: the skin a character wears once a quest is.
struct SkinQuestData {
    static void Describe(engine::TypeBuilder<SkinQuestData>& type);

    std::string characterName;
    std::string skinName;
    std::string questId;
};
