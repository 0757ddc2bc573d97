#pragma once

#include "core/Basics.h"
#include "player/BoosterType.h"

namespace Match3Engine {

class UIBonusBomb;

/// A row of the boosters that are still to come onto the board.
class UIBoughtBoosterPanel : public Component {
public:
    static void Describe(TypeBuilder<UIBoughtBoosterPanel>& type);

    /// Whether there is something to show: boosters are chosen, and the level doesn't place them at once.
    static bool IsReady();
    void Add(BoosterType type);
    /// The first icon of that kind, or none.
    Ref<UIBonusBomb> Get(BoosterType type) const;
    void Remove(BoosterType type);
    static void OnBoosterRemoved(Ref<UIBonusBomb> icon);

private:
    std::vector<Ref<UIBonusBomb>> boosters;
    Ref<UIBonusBomb> templateBonusBomb;
    Ref<SceneObject> layout;
};

} // namespace Match3Engine
