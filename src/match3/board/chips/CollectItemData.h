#pragma once

#include "core/Basics.h"

namespace Match3Engine {

/// Something collected on the board, which is to fly to its goal.
struct CollectItemData {
    /// The goal id.
    int id = 0;
    Ref<SceneObject> item;
    Vec3 bornPos{0};
    Vec3 punchDir{0};
    float upScale = 0;
    /// The template of a separate flying icon, if there is one.
    std::string mouldName;
    bool simple = false;
    /// The item's colour or level.
    int childID = 0;
};

} // namespace Match3Engine
