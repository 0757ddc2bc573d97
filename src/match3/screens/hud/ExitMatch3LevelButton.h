#pragma once

#include "core/Basics.h"

/// A button that leaves the level for the town.
class ExitMatch3LevelButton : public Component {
public:
    static void Describe(TypeBuilder<ExitMatch3LevelButton>& type);

    void ExitLevel();
};
