#pragma once

#include "core/Basics.h"

/// The levels of the bot's quick test, in playing order.
class QuickBotLevelsSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<QuickBotLevelsSettings>& type);

    std::vector<int> NewItemLevels;
};
