#pragma once

#include "match3/board/chips/Chip.h"

namespace Match3Engine {

/// Freezes its cell and the four beside it after some moves, unless hits wear it down first.
class IceBomb : public Chip {
public:
    void Initialize(int hp, int moveDelay);
    int HP() const { return _healthPoint; }
    void Attack(int points);

    bool DoExplode() override;
    bool DoMatchNear(int) override { return DoExplode(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void CountMove();
    Routine FreezeRoutine();

    int _healthPoint = 0;
    int _freezeMoveDelay = 0;
    bool _attackCooldown = false;
};

} // namespace Match3Engine
