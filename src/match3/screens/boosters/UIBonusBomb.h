#pragma once

#include "core/Basics.h"
#include "player/BoosterType.h"

namespace Match3Engine {

/// The icon of one bought booster.
class UIBonusBomb : public Component {
public:
    static void Describe(TypeBuilder<UIBonusBomb>& type);

    ::BoosterType BoosterType() const { return boosterType; }
    /// Loads the kind's icon, if it has one.
    void SetBoosterType(::BoosterType type);

    Ref<SceneObject> icon;

private:
    Ref<SceneObject> layout;
    ::BoosterType boosterType{};
};

} // namespace Match3Engine
