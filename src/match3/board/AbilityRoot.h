#pragma once

#include "match3/board/Ability.h"

namespace Match3Engine {

/// The base of cells and chips: it has locks of its own and a stack of layers. An event is offered to the layers from
/// the top down, and reaches the root's `Do...` only when none takes it.
class AbilityRoot : public Component, public IAbility {
public:
    static void Describe(TypeBuilder<AbilityRoot>& type);

    // A lock holds when the root's flag or that of any layer is set; the setters change only the root's.
    bool LockSwap() const override { return _lockSwap || AnyLayer(&Ability::LockSwap); }
    void SetLockSwap(bool value) override { _lockSwap = value; }
    bool LockDestroy() const override { return _lockDestroy || AnyLayer(&Ability::LockDestroy); }
    void SetLockDestroy(bool value) override { _lockDestroy = value; }
    bool LockGravity() const override { return _lockGravity || AnyLayer(&Ability::LockGravity); }
    void SetLockGravity(bool value) override { _lockGravity = value; }
    bool LockMatch() const override { return _lockMatch || AnyLayer(&Ability::LockMatch); }
    void SetLockMatch(bool value) override { _lockMatch = value; }
    bool LockReplace() const override { return _lockReplace || AnyLayer(&Ability::LockReplace); }
    void SetLockReplace(bool value) override { _lockReplace = value; }
    bool LockMatchNear() const override { return _lockMatchNear || AnyLayer(&Ability::LockMatchNear); }
    void SetLockMatchNear(bool value) override { _lockMatchNear = value; }

    /// All layers, top first.
    std::vector<Ref<Ability>> GetAbility() const { return _abilities; }
    bool HasAbilities() const { return !_abilities.empty(); }
    /// The topmost layer whose type is exactly `T`.
    template <class T>
    Ref<T> GetAbility() const
    {
        return Ref<T>::Unchecked(FindAbility(typeid(T)));
    }
    /// Puts a layer on top, drawn one order above what it covers.
    void AddAbility(Ref<Ability> ability, bool setParent = true);
    /// Takes a layer out and detaches its object, which the caller then owns.
    void RemoveAbility(Ref<Ability> ability);

    bool OnMatch() override;
    bool OnExplode() override;
    bool OnMatchNear(int nearId) override;
    bool OnPressDown(IHandlerVisitor& visitor) override;
    bool OnPressUp(IHandlerVisitor& visitor) override;
    bool OnClick(IHandlerVisitor& visitor) override;
    bool OnSwap(IHandlerVisitor& visitor, Side swapSide) override;
    bool OnMove(IHandlerVisitor& visitor, Vec3 position) override;
    void OnFocused() override { DoFocused(); }
    void OnUnfocused() override { DoUnocused(); }

    virtual bool DoMatch() = 0;
    virtual bool DoExplode() = 0;
    virtual bool DoMatchNear(int nearId) = 0;
    virtual void DoFocused() {}
    virtual void DoUnocused() {}
    virtual bool DoPressDown(IHandlerVisitor&) { return true; }
    virtual bool DoPressUp(IHandlerVisitor&) { return true; }
    virtual bool DoClick(IHandlerVisitor& visitor) = 0;
    virtual bool DoSwap(IHandlerVisitor& visitor, Side swapSide) = 0;
    virtual bool DoMove(IHandlerVisitor&, Vec3) { return true; }

    // The root's own flags, whatever its layers say.
    bool _lockSwap = false;
    bool _lockDestroy = false;
    bool _lockGravity = false;
    bool _lockMatch = false;
    bool _lockReplace = false;
    bool _lockMatchNear = false;

private:
    bool AnyLayer(bool (Ability::*lock)() const) const;
    engine::ObjectRef FindAbility(const std::type_info& type) const;
    bool Offer(const std::function<bool(Ability&)>& handle) const;
    IAbility& Top();

    std::vector<Ref<Ability>> _abilities;
};

} // namespace Match3Engine
