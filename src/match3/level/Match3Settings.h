#pragma once

#include "engine/assets/Assets.h"
#include "player/AdditionalMatch3Data.h"

/// The side tracks of levels that every save starts with.
class Match3Settings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<Match3Settings>& type);

    std::vector<AdditionalMatch3Data> match3List;
};
