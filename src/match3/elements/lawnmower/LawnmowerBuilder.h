#pragma once

#include "core/Basics.h"
#include "match3/board/Side.h"

namespace engine {
class MeshRenderer;
class Sprite;
class SpriteMask;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class Slot;

/// The parts from which lawnmowers and curtains are put together.
namespace LawnmowerBuilder {

/// A part that is one sprite.
class SpriteComponent : public Component {
public:
    static void Describe(TypeBuilder<SpriteComponent>& type);

    virtual void SetSprite(Asset<engine::Sprite> sprite);
    /// The art faces left, and is mirrored for the right.
    virtual void SetDirection(MoveDirection direction);
    virtual void SetOrder(int order);

protected:
    /// The renderer that the template names, or else that of its object.
    Ref<engine::SpriteRenderer> Art() const;

private:
    Ref<engine::SpriteRenderer> spriteRenderer;
};

class Body : public SpriteComponent {};
class BodyFork : public SpriteComponent {};
class BodyForkLink : public SpriteComponent {};
class Diamond : public SpriteComponent {};
class DiamondGlow : public SpriteComponent {};
class Glass : public SpriteComponent {};
class LiquidBot : public SpriteComponent {};
class Rivet : public SpriteComponent {};
class Blade : public SpriteComponent {};
class BladeOver : public SpriteComponent {};

/// The tuft under a mower, which is longer when it faces up.
class ThickGrass : public SpriteComponent {
public:
    static void Describe(TypeBuilder<ThickGrass>& type);

    void SetGrassLenth(MoveDirection direction);

private:
    Asset<engine::Sprite> bodyUpSprite;
};

/// The rippling content of a tank.
class Liquid : public SpriteComponent {
public:
    static void Describe(TypeBuilder<Liquid>& type);

    void SetFilled(float fraction);
    void SetInitPosition(Ref<Slot> cell) { slot = cell; }
    void SetDir(MoveDirection direction);
    void SetDirection(MoveDirection direction) override;
    void SetFlip(int value);

    void Update() override;

    Ref<engine::MeshRenderer> meshrender;
    Ref<Slot> slot;

private:
    float scrollSpeed = 0.35f;
    // The names of the material's values.
    std::string XOffset = "_XOffset";
    std::string Height = "_YOffset";
    std::string _directionParamName = "_Direction";
    std::string _flipParamName = "_Flip";
};

/// A part that is a mask.
class SpriteMaskComponent : public Component {
public:
    static void Describe(TypeBuilder<SpriteMaskComponent>& type);

    void SetSprite(Asset<engine::Sprite> sprite);

private:
    Ref<engine::SpriteMask> spriteRenderer;
};

/// The tank that chips fly into.
class LawnmowerBottle : public Component {
public:
    static void Describe(TypeBuilder<LawnmowerBottle>& type);

    Ref<Liquid> GetLiquid() const { return liquid; }
    Ref<Glass> GetGlass() const { return glass; }
    Ref<LiquidBot> GetLiquidBot() const { return liquidBot; }
    void Show() { Owner()->SetActive(true); }
    void Hide() { Owner()->SetActive(false); }

private:
    Ref<Liquid> liquid;
    Ref<Glass> glass;
    Ref<LiquidBot> liquidBot;
};

/// The rotor that shows during the drive.
class LawnmowerBlade : public Component {
public:
    static void Describe(TypeBuilder<LawnmowerBlade>& type);

    Ref<Rivet> GetRivet() const { return rivet; }
    Ref<BladeOver> GetBladeOver() const { return bladeOver; }
    Ref<Blade> GetBlade() const { return blade; }
    void Show() { Owner()->SetActive(true); }
    void Hide() { Owner()->SetActive(false); }

private:
    Ref<Rivet> rivet;
    Ref<BladeOver> bladeOver;
    Ref<Blade> blade;
};

} // namespace LawnmowerBuilder

using LawnmowerBuilder::LawnmowerBlade;
using LawnmowerBuilder::LawnmowerBottle;

} // namespace Match3Engine
