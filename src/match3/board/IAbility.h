#pragma once

#include "core/Basics.h"
#include "match3/board/Side.h"

namespace Match3Engine {

class AbilityRoot;
class IHandlerVisitor;

/// What cells, chips and the layers stacked on them all answer. An event handler returns true when it takes the
/// event, which then goes no further down the stack.
class IAbility {
public:
    virtual ~IAbility() = default;

    virtual int X() const = 0;
    virtual int Y() const = 0;

    virtual bool LockSwap() const = 0;
    virtual void SetLockSwap(bool value) = 0;
    virtual bool LockDestroy() const = 0;
    virtual void SetLockDestroy(bool value) = 0;
    virtual bool LockGravity() const = 0;
    virtual void SetLockGravity(bool value) = 0;
    virtual bool LockMatch() const = 0;
    virtual void SetLockMatch(bool value) = 0;
    virtual bool LockReplace() const = 0;
    virtual void SetLockReplace(bool value) = 0;
    /// A match of the object doesn't hit its neighbours.
    virtual bool LockMatchNear() const = 0;
    virtual void SetLockMatchNear(bool value) = 0;

    virtual bool OnMatch() = 0;
    virtual bool OnExplode() = 0;
    virtual bool OnMatchNear(int nearId) = 0;
    virtual bool OnPressDown(IHandlerVisitor& visitor) = 0;
    virtual bool OnPressUp(IHandlerVisitor& visitor) = 0;
    virtual bool OnClick(IHandlerVisitor& visitor) = 0;
    virtual bool OnSwap(IHandlerVisitor& visitor, Side swapSide) = 0;
    virtual bool OnMove(IHandlerVisitor& visitor, Vec3 position) = 0;
    /// It became, or stopped being, the top of its stack.
    virtual void OnFocused() = 0;
    virtual void OnUnfocused() = 0;

    virtual Ref<AbilityRoot> GetRoot() const = 0;
    virtual void SetRoot(Ref<AbilityRoot> root) = 0;
    /// The drawing order of its art.
    virtual int GetLayer() const = 0;
    virtual void SetLayer(int layer) = 0;
};

} // namespace Match3Engine
