#pragma once

#include "match3/board/chips/Chip.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// A heart in stone. Only explosions chip the stone; the bare heart yields to matches beside it too.
class HeartBox : public Chip {
public:
    static constexpr int MinHP = 0;
    static constexpr int MaxHP = 3;
    static constexpr int MatchNearReactThreshold = 1;

    static void Describe(TypeBuilder<HeartBox>& type);

    void Initialize(int hp);
    void SetStage(int stage);
    void Attack(int points);
    int HP() const { return _healthPoint; }
    bool StoneBlocked() const { return _healthPoint > MatchNearReactThreshold; }

    bool DoMatchNear(int nearId) override;
    bool DoExplode() override;
    bool DoClick(IHandlerVisitor& visitor) override;

private:
    Routine CollectRoutine();

    Ref<engine::SpriteRenderer> _bodyRenderer;
    std::vector<Asset<engine::Sprite>> _stageList;
    int _healthPoint = 0;
    bool _attackBlocked = false;
};

} // namespace Match3Engine
