/*
 * Declares the handler's half of a double dispatch. An element receives the active handler as an
 * `IHandlerVisitor&` and calls `OnClick` or `OnSwap` with a reference to itself; the argument's
 * type picks the overload at compile time, and the virtual call picks the handler at run time. The
 * rules of play can thus change by swapping one object, with no change to the elements.
 */
#pragma once

#include "core/Basics.h"
#include "match3/board/Side.h"

namespace Match3Engine {

// Names are enough here, since the kinds appear just as arguments of `Ref`; code that reaches into
// one, as the unicorn's default does, needs the full header and belongs in a source file.
class Block;
class Bomb;
class BubbleAbility;
class Cap;
class Chip;
class ColorBall;
class ColorBottle;
class ColoredItem;
class EmoteAbility;
class Flowerbed;
class Ground;
class HeartBox;
class HoneyAbility;
class IceAbility;
class Lawnmower;
class Lock;
class MultiBlock;
class MultiBlockClearBox;
class MultiBlockIceSculpture;
class MultiBlockSafebox;
class Nugget;
class Pumpkin;
class Rainbow;
class RiddleBox;
class Shell;
class Slot;
class Snowflake;
class Splash;
class Stone;
class SwapRocket;
class ToyBox;
class Unicorn;
class Water;

/// Decides what a tap or a swipe means. The element under the finger calls the overload for its own kind, and a
/// handler ignores the kinds that it doesn't override.
class IHandlerVisitor {
public:
    virtual ~IHandlerVisitor() = default;

    /// It has just become the active handler.
    virtual void OnActivate() {}
    /// It is about to be replaced.
    virtual void OnDeactivate() {}

    // The bodies are empty and not pure, so a new kind can be added without touching the handlers
    // that have no use for it. A handler that overrides one overload hides the others of that name
    // when called through its own type; calls through this base class still see them all.
    virtual void OnClick(Ref<Slot>) {}
    virtual void OnClick(Ref<Chip>) {}
    virtual void OnClick(Ref<RiddleBox>) {}
    virtual void OnClick(Ref<ColoredItem>) {}
    virtual void OnClick(Ref<Cap>) {}
    virtual void OnClick(Ref<Bomb>) {}
    virtual void OnClick(Ref<Rainbow>) {}
    virtual void OnClick(Ref<Splash>) {}
    virtual void OnClick(Ref<Shell>) {}
    virtual void OnClick(Ref<Lock>) {}
    virtual void OnClick(Ref<EmoteAbility>) {}
    virtual void OnClick(Ref<HoneyAbility>) {}
    virtual void OnClick(Ref<BubbleAbility>) {}
    virtual void OnClick(Ref<Stone>) {}
    virtual void OnClick(Ref<ColorBottle>) {}
    virtual void OnClick(Ref<Flowerbed>) {}
    virtual void OnClick(Ref<Lawnmower>) {}
    virtual void OnClick(Ref<Nugget>) {}
    virtual void OnClick(Ref<MultiBlock>) {}
    virtual void OnClick(Ref<MultiBlockClearBox>) {}
    virtual void OnClick(Ref<MultiBlockIceSculpture>) {}
    virtual void OnClick(Ref<MultiBlockSafebox>) {}
    virtual void OnClick(Ref<Block>) {}
    virtual void OnClick(Ref<Water>) {}
    virtual void OnClick(Ref<Ground>) {}
    virtual void OnClick(Ref<SwapRocket>) {}
    virtual void OnClick(Ref<Pumpkin>) {}
    virtual void OnClick(Ref<IceAbility>) {}
    virtual void OnClick(Ref<ToyBox>) {}
    virtual void OnClick(Ref<Snowflake>) {}
    virtual void OnClick(Ref<ColorBall>) {}
    virtual void OnClick(Ref<HeartBox>) {}
    /// A handler that has no use for the creature treats it as the chip that it is.
    virtual void OnClick(Ref<Unicorn> unicorn);

    // Fewer kinds can be swiped than tapped: a rainbow, water or a unicorn, for example, has an
    // `OnClick` but no overload here. `Side` is the direction of the swipe.
    virtual void OnSwap(Ref<Slot>, Side) {}
    virtual void OnSwap(Ref<Chip>, Side) {}
    virtual void OnSwap(Ref<RiddleBox>, Side) {}
    virtual void OnSwap(Ref<ColoredItem>, Side) {}
    virtual void OnSwap(Ref<Cap>, Side) {}
    virtual void OnSwap(Ref<Bomb>, Side) {}
    virtual void OnSwap(Ref<Ground>, Side) {}
    virtual void OnSwap(Ref<SwapRocket>, Side) {}
    virtual void OnSwap(Ref<Shell>, Side) {}
    virtual void OnSwap(Ref<Lock>, Side) {}
    virtual void OnSwap(Ref<EmoteAbility>, Side) {}
    virtual void OnSwap(Ref<HoneyAbility>, Side) {}
    virtual void OnSwap(Ref<BubbleAbility>, Side) {}
    virtual void OnSwap(Ref<Block>, Side) {}
    virtual void OnSwap(Ref<Stone>, Side) {}
    virtual void OnSwap(Ref<ColorBottle>, Side) {}
    virtual void OnSwap(Ref<Flowerbed>, Side) {}
    virtual void OnSwap(Ref<Lawnmower>, Side) {}
    virtual void OnSwap(Ref<Nugget>, Side) {}
    virtual void OnSwap(Ref<MultiBlock>, Side) {}
    virtual void OnSwap(Ref<MultiBlockClearBox>, Side) {}
};

} // namespace Match3Engine
