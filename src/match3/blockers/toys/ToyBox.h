#pragma once

#include "match3/board/chips/Chip.h"

namespace engine {
class Sprite;
}

namespace Match3Engine {

struct CellData;

/// A present that falls like a chip, is unwrapped hit by hit and may hold a toy.
class ToyBox : public Chip {
public:
    static void Describe(TypeBuilder<ToyBox>& type);

    void Initialize(const CellData& cell);
    /// False when the hit doesn't count.
    bool Attack();

    bool DoExplode() override { return Attack(); }
    bool DoMatchNear(int) override { return Attack(); }
    bool DoClick(IHandlerVisitor& visitor) override;

    bool _toyInside = false;
    /// Below 0 once it is open.
    int _powerLevel = 0;

private:
    Routine HitRoutine();
    Routine OpenRoutine();
    void ShowPower() const;

    Ref<engine::SpriteRenderer> _toyRenderer, _boxRenderer;
    bool _processing = false;
    int _eventCountBorn = 0;
    std::vector<Asset<engine::Sprite>> _boxLevelSprites;
};

} // namespace Match3Engine
