#pragma once

#include "match3/blockers/multicell/AreaBlock.h"
#include <array>

namespace Match3Engine {

/// A rack of four bottles. A match beside it takes out the bottle of its colour, an explosion the first one left.
class MultiBlockClearBox : public AreaBlock {
public:
    static constexpr int BottleCount = 4;

    static void Describe(TypeBuilder<MultiBlockClearBox>& type);

    void Initialize() override;
    bool ProcessMatchNear(int nearId) override;
    void BombExplodeInForceTryCrush() override;
    bool ForceProcessExplodeIn() { return ProcessExplodeIn(); }
    void TryCrushWithColor(int crushcolor);
    void SetVisibleCakeOnPlate() const { PlayGlow(); }

    /// By colour: the bottle's picture, or -1 once it is gone.
    std::array<int, BottleCount> inbox{0, 1, 2, 3};
    /// The level's choice of pictures: four numbers between commas.
    std::string inboxStr;
    bool isExploding = false;

private:
    void ReadBottleList();
    void SetInboxBottleData() const;
    Routine Crush(int crushcolor);
    void StartCollect(int bottle);
    void PlayInnerItemAnimation() const;
    void RemoveBottleWithColor(int bottle);
    Routine ExplodeAllSlots();

    std::vector<Ref<engine::SpriteRenderer>> inboxBottleSr, inboxBottleShadowSr;
    std::vector<Asset<engine::Sprite>> inboxBottleSp;
};

} // namespace Match3Engine
