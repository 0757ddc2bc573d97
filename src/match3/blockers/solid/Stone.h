#pragma once

#include "match3/blockers/Block.h"

namespace Match3Engine {

/// A boulder that only explosions break. It may hide a special chip.
class Stone : public Block {
public:
    static constexpr int NoBomb = -1;
    static constexpr int RainbowBomb = 4;

    static void Describe(TypeBuilder<Stone>& type);

    void Initialize() override;
    bool ProcessMatchNear(int) override { return false; }
    void TryCrush() override;

    /// What it hides: a `BombType` from 0 to 3, or one of the constants above.
    int bombId = NoBomb;

private:
    void Break();
    Routine StoneEmptyDestoryRoutine();
    void RevealBomb();
    void ReleaseBomb();
    void Leave();

    Asset<engine::Sprite> bombFront, bombBack;
    std::vector<Asset<engine::Sprite>> bombBody, bombLead;
    Ref<engine::SpriteRenderer> bombFrontSr, bombBackSr, bombBodySr, bombLeadSr;
};

} // namespace Match3Engine
