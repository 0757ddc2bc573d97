#pragma once

#include "core/Basics.h"
#include "player/BoosterType.h"
#include "ui/UiFwd.h"

/// One booster slot of the bag.
class UIBagItem : public Component {
public:
    static void Describe(TypeBuilder<UIBagItem>& type);

    void SetCount(BoosterType type, int stock);

    /// Holds a lit background for each place in the row.
    Ref<SceneObject> shadow;
    Ref<engine::Text> count;
    std::optional<BoosterType> boosterType;
};
