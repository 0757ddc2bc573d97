/*
 * Keeps a stack of layers over a cell or chip, with the top one at the front of `_abilities`.
 * Adding or removing a layer also moves the focus, and `Top` gives the root itself when no layer
 * is left. Events go through `Offer`, which asks the layers in order until one returns true; the
 * matching `Do...` runs only if none does.
 */
#include "match3/board/AbilityRoot.h"

#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(AbilityRoot, Component);

void AbilityRoot::Describe(TypeBuilder<AbilityRoot>& type)
{
    ENGINE_FIELDS(type, _lockSwap, _lockDestroy, _lockGravity, _lockMatch, _lockReplace, _lockMatchNear);
}

bool AbilityRoot::AnyLayer(bool (Ability::*lock)() const) const
{
    for (const Ref<Ability>& layer : _abilities)
        if (layer && ((*layer).*lock)())
            return true;
    return false;
}

// Compares dynamic types, so a subclass of the wanted type doesn't count. This exact match is what
// lets `GetAbility<T>` cast the result unchecked.
engine::ObjectRef AbilityRoot::FindAbility(const std::type_info& type) const
{
    for (const Ref<Ability>& layer : _abilities)
        if (const Ability* live = layer.Get(); live && typeid(*live) == type)
            return layer;
    return {};
}

IAbility& AbilityRoot::Top()
{
    // Null entries go first, so that the front is a live layer when it is dereferenced below.
    std::erase(_abilities, nullptr);
    return _abilities.empty() ? static_cast<IAbility&>(*this) : *_abilities.front();
}

void AbilityRoot::AddAbility(Ref<Ability> ability, bool setParent)
{
    Top().OnUnfocused();
    // Must be read before the insert: afterwards `Top` would be the new layer itself.
    const int order = Top().GetLayer() + 1;
    _abilities.insert(_abilities.begin(), ability);
    ability->SetRoot(this);
    ability->OnFocused();
    ability->SetLayer(order);
    if (setParent) {
        ability->Owner()->SetParent(Owner(), engine::Keep::Local);
        ability->Owner()->SetLocalPosition(Vec3(0));
    }
}

void AbilityRoot::RemoveAbility(Ref<Ability> ability)
{
    ability->OnUnfocused();
    if (const auto found = std::ranges::find(_abilities, ability); found != _abilities.end())
        _abilities.erase(found);
    ability->SetRoot(nullptr);
    ability->Owner()->SetParent(nullptr);
    // `Top` now gives the uppermost layer left, or the root if the stack is empty.
    Top().OnFocused();
}

bool AbilityRoot::Offer(const std::function<bool(Ability&)>& handle) const
{
    // A layer may remove itself and still let the event through.
    return std::ranges::any_of(GetAbility(), [&](const Ref<Ability>& layer) { return layer && handle(*layer); });
}

bool AbilityRoot::OnMatch()
{
    // The member pointer still reaches the subclass's override, and `||` skips `DoMatch` once a
    // layer has returned true.
    return Offer(&Ability::OnMatch) || DoMatch();
}
bool AbilityRoot::OnExplode()
{
    return Offer(&Ability::OnExplode) || DoExplode();
}
bool AbilityRoot::OnMatchNear(int nearId)
{
    return Offer([&](Ability& layer) { return layer.OnMatchNear(nearId); }) || DoMatchNear(nearId);
}
bool AbilityRoot::OnPressDown(IHandlerVisitor& visitor)
{
    return Offer([&](Ability& layer) { return layer.OnPressDown(visitor); }) || DoPressDown(visitor);
}
bool AbilityRoot::OnPressUp(IHandlerVisitor& visitor)
{
    return Offer([&](Ability& layer) { return layer.OnPressUp(visitor); }) || DoPressUp(visitor);
}
bool AbilityRoot::OnClick(IHandlerVisitor& visitor)
{
    return Offer([&](Ability& layer) { return layer.OnClick(visitor); }) || DoClick(visitor);
}
bool AbilityRoot::OnSwap(IHandlerVisitor& visitor, Side swapSide)
{
    return Offer([&](Ability& layer) { return layer.OnSwap(visitor, swapSide); }) || DoSwap(visitor, swapSide);
}
bool AbilityRoot::OnMove(IHandlerVisitor& visitor, Vec3 position)
{
    return Offer([&](Ability& layer) { return layer.OnMove(visitor, position); }) || DoMove(visitor, position);
}

} // namespace Match3Engine
