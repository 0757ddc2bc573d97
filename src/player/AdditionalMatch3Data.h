#pragma once

#include "engine/reflect/TypeInfo.h"
#include "match3/level/Match3Type.h"

/// A level number on one track of levels: how far the player is, or how long the track is.
struct AdditionalMatch3Data {
    static void Describe(engine::TypeBuilder<AdditionalMatch3Data>& builder);

    Match3Type type = Match3Type::Default;
    std::string key;
    int level = 0;
};
