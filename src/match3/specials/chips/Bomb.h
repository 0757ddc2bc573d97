#pragma once

#include "match3/board/Constants.h"
#include "match3/specials/chips/SpecialChip.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class IExplosion;

/// A line, square or cross bomb. It goes off when its chip is destroyed, with its own explosion or that of a combo.
class Bomb : public SpecialChip {
public:
    static void Describe(TypeBuilder<Bomb>& type);

    /// A tutorial is showing a swap, and taps do nothing.
    static inline bool LockDoubleTapForBomb = false;

    /// Call it once `BombType` is set.
    void Init(bool silent = false, bool playAppear = false);
    virtual void Warmuped();
    virtual void SetExplosion(std::shared_ptr<IExplosion> explosion) { _explosion = std::move(explosion); }
    virtual Routine DestroyChipFunction();

    void SetFlyingStatus(bool value) { _flying = value; }
    void RemoveCachedFlyfish();
    /// False shows it at rest, as under a lock or a shell.
    void SetIdleAnimation(bool play);
    /// Leaves a scorch mark of its radius.
    void DoBlotEffect() const;

    void OnPointerClick(IHandlerVisitor& visitor) override;

    void OnCreate() override;
    void OnStart() override { InitBombEnergyOnCurrentP(); }
    void OnDestroy() override;

    /// The glow that a combo has put behind it.
    Ref<SceneObject> bgEffectPs;
    /// From 0 to 3: how far it pushes other chips.
    int Radius = 0;
    /// What a fish carries, or a combo has added. The fake kinds go off unseen.
    Constants::BombType BombTypeCarried = Constants::BombType::RandomBomb;
    Constants::SimpleChipColor BombColorCarried = Constants::SimpleChipColor::RandomColor;
    Constants::BombType BombType = Constants::BombType::Bomb_H;
    bool isNaked = false;
    Constants::SimpleChipColor color = Constants::SimpleChipColor::Red;
    float Energy = 1;
    Ref<engine::SpriteRenderer> Sr;
    std::vector<Asset<engine::Sprite>> sprites;

protected:
    static constexpr float WarmupTime = 0.2f;

    void PickUpJam();

    std::shared_ptr<IExplosion> _explosion;

private:
    void InitBombEnergyOnCurrentP();
    void ShakeAndSound() const;
    void DoCrushEffectPS() const;
    void ReportGoal() const;
    Routine FakeBombDestroyChipFunction();
    Routine LeaveBoard();

    BusyFlag _flying{this, Busy::flying};
};

} // namespace Match3Engine
