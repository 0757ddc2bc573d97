#pragma once

#include "match3/board/IAbility.h"

namespace Match3Engine {

/// A layer stacked on a cell or a chip. Its locks come from its template or its subclass and cannot be set from
/// outside. It lets through every event that the subclass doesn't handle.
class Ability : public Component, public IAbility {
public:
    static void Describe(TypeBuilder<Ability>& type);

    int X() const override;
    int Y() const override;

    bool LockSwap() const override { return _lockSwap; }
    void SetLockSwap(bool) override {}
    bool LockDestroy() const override { return _lockDestroy; }
    void SetLockDestroy(bool) override {}
    bool LockGravity() const override { return _lockGravity; }
    void SetLockGravity(bool) override {}
    bool LockMatch() const override { return _lockMatch; }
    void SetLockMatch(bool) override {}
    bool LockReplace() const override { return _lockReplace; }
    void SetLockReplace(bool) override {}
    bool LockMatchNear() const override { return _lockMatchNear; }
    void SetLockMatchNear(bool) override {}

    bool OnMatch() override { return false; }
    bool OnExplode() override { return false; }
    bool OnMatchNear(int) override { return false; }
    bool OnPressDown(IHandlerVisitor&) override { return false; }
    bool OnPressUp(IHandlerVisitor&) override { return false; }
    bool OnClick(IHandlerVisitor&) override { return false; }
    bool OnSwap(IHandlerVisitor&, Side) override { return false; }
    bool OnMove(IHandlerVisitor&, Vec3) override { return false; }
    void OnFocused() override {}
    void OnUnfocused() override {}

    Ref<AbilityRoot> GetRoot() const override { return _root; }
    void SetRoot(Ref<AbilityRoot> root) override { _root = root; }

protected:
    Ref<AbilityRoot> _root;
    bool _lockSwap = false;
    bool _lockDestroy = false;
    bool _lockGravity = false;
    bool _lockMatch = false;
    bool _lockReplace = false;
    bool _lockMatchNear = false;
};

} // namespace Match3Engine
