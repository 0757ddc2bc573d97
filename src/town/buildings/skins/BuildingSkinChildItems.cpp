/*
 * Animates the children of a building part when its look is chosen or dropped. For moving and
 * scaling parts, SetSkin goes through RunItems, which drives one tween as the part's clock; each
 * frame hands every child the clock's time and its advance, and the child acts only within its own
 * window. OnComplete then goes through EndItems, which settles the final state. ForceSetSkin
 * reaches the same OnComplete without a tween, so _value must be set before either path ends.
 */
#include "town/buildings/skins/BuildingSkinChildItems.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

using namespace BuildingChildItems;
using engine::SpriteRenderer;

ENGINE_TYPE(BuildingSkinChildItem, BuildingSkinComponent);
ENGINE_TYPE(BuildingSkinHideChildItem, BuildingSkinChildItem);
ENGINE_TYPE(BuildingSkinMoveChildItem, BuildingSkinChildItem);
ENGINE_TYPE(BuildingSkinScaleChildItem, BuildingSkinChildItem);

namespace {

/// What a shown part's sprites are tinted when the tint follows the look.
constexpr Color Clear{1, 1, 1, 0};

} // namespace

void ChildItem::Describe(TypeBuilder<ChildItem>& type)
{
    ENGINE_FIELDS(type, child, duration, delayDuration);
}

bool ChildItem::InWindow(float time, float delta) const
{
    // The added delta lets in the frame that crosses the end. With delay 0.5, duration 0.2 and a
    // frame of 0.016, the window runs from 0.5 to 0.716, both included.
    return delayDuration <= time && time <= delayDuration + duration + delta;
}

bool ChildItem::PastWindow(float time, float delta) const
{
    // Strictly later than the window's last moment, so no time counts as both in and past. Before
    // the delay neither holds, and the child is left alone.
    return time > delayDuration + duration + delta;
}

void ChildMoveItem::Describe(TypeBuilder<ChildMoveItem>& type)
{
    type.Base<ChildItem>();
    ENGINE_FIELDS(type, maxDistanceDelta, startPosition, endPosition, movementType);
}

void ChildMoveItem::ToStart() const
{
    if (child)
        child->SetLocalPosition(startPosition);
}

void ChildMoveItem::ToEnd() const
{
    if (child)
        child->SetLocalPosition(endPosition);
}

void ChildMoveItem::Move(float time, float delta, bool activate) const
{
    if (!child)
        return;
    if (InWindow(time, delta)) {
        child->SetActive(activate);
        // A zero duration means an instant move, and the division below could not take it.
        if (duration <= 0)
            return ToEnd();
        // The share of the whole way that belongs to this frame: over 0.2 s, a delta of 0.02 gives
        // a tenth of the distance. It is added to the current position, so the path builds up
        // frame by frame.
        const Vec3 step = (endPosition - startPosition) * delta / duration;
        const Vec3 position = child->LocalPosition();
        if (glm::distance(position + step, endPosition) <= maxDistanceDelta)
            return ToEnd();
        // Along its own axes.
        child->SetLocalPosition(position + child->LocalRotation() * step);
    } else if (PastWindow(time, delta)) {
        // Clears up what the summed steps left over, without waiting for the part's whole clock to
        // finish. Scaling children have no such branch and rely on EndItems.
        ToEnd();
    }
}

void ChildScaleItem::Describe(TypeBuilder<ChildScaleItem>& type)
{
    type.Base<ChildItem>();
    ENGINE_FIELDS(type, maxScaleDelta, startScale, endScale);
}

void ChildScaleItem::ToStart() const
{
    if (child)
        child->SetLocalScale(startScale);
}

void ChildScaleItem::ToEnd() const
{
    if (child)
        child->SetLocalScale(endScale);
}

void ChildScaleItem::Scale(float time, float delta, bool activate) const
{
    if (!child || !InWindow(time, delta))
        return;
    child->SetActive(activate);
    if (duration <= 0)
        return ToEnd();
    Vec3 step = (endScale - startScale) * delta / duration;
    const Vec3 scale = child->LocalScale();
    // The distance spans all three axes. Growing from 0 to 1 on each over 0.2 s, a frame of 0.02
    // adds 0.1; from 0.8 that leaves about 0.17, above the default 0.15, so the snap comes one
    // frame later.
    if (glm::distance(scale + step, endScale) <= maxScaleDelta)
        step = endScale - scale;
    child->SetLocalScale(scale + step);
}

// The list is passed as a pointer to member so that the tween's callback can reach it through the
// part on every frame, instead of keeping a copy.
template <class Part, class Item>
void BuildingSkinChildItem::RunItems(Part& part, std::vector<Item> Part::* items, bool value, bool fromStart)
{
    // Kept because EndItems runs later, when the tween completes, and switches the object by it.
    _value = value;
    childCount = static_cast<int>((part.*items).size());
    if (!value) {
        for (const Item& item : part.*items) {
            item.ToStart();
            if (item.child)
                item.child->SetActive(false);
        }
        return;
    }
    // Reset before the tween starts, since the first frame's delta is measured from it.
    part.time = 0;
    Owner()->SetActive(true);
    // Otherwise the children set off from wherever they stand now.
    if (fromStart)
        for (const Item& item : part.*items)
            item.ToStart();
    const Ref<Part> self(&part);
    // The value runs over the part's duration in seconds, so it can be compared with the
    // children's delays. A child that needs longer is cut short: with a part of 1 s, a delay of
    // 0.9 and a duration of 0.2, it gets half its way and OnComplete puts it on its end.
    tween = engine::Tweens::Value(self, 0, part.duration, part.duration,
                                  [self, items](float now) {
                                      // The advance of the eased clock, not of real time, so the
                                      // part's ease speeds up or slows down every child.
                                      const float delta = now - self->time;
                                      self->time = now;
                                      for (const Item& item : (*self).*items)
                                          item.Step(now, delta, true);
                                  })
                .SetEase(part.ease)
                .OnComplete([self] { self->OnComplete(); });
}

template <class Item>
void BuildingSkinChildItem::EndItems(const std::vector<Item>& items)
{
    Owner()->SetActive(_value);
    for (const Item& item : items)
        item.ToEnd();
}

void BuildingSkinChildItem::Describe(TypeBuilder<BuildingSkinChildItem>& type)
{
    ENGINE_FIELDS(type, childCount);
}

void BuildingSkinChildItem::CollectChilds()
{
    // A snapshot: children added later are not switched by SetSkin until this is called again.
    childs = Owner()->Children();
}

void BuildingSkinChildItem::ForceSetSkin(bool value)
{
    // Must come before the base call, which runs OnComplete, and the overrides of that read
    // _value.
    _value = value;
    BuildingSkinComponent::ForceSetSkin(value);
}

void BuildingSkinChildItem::SetSkin(bool value, BuildingTransitionType /*type*/)
{
    for (const Ref<SceneObject>& child : childs)
        if (child)
            child->SetActive(value);
}

void BuildingSkinHideChildItem::Describe(TypeBuilder<BuildingSkinHideChildItem>& type)
{
    ENGINE_FIELDS(type, dependentWithState, alpha, duration, delayDuration, ease, color);
}

void BuildingSkinHideChildItem::SetSkin(bool value, BuildingTransitionType /*type*/)
{
    _value = value;
    Owner()->SetActive(true);
    // With the flag set, the configured color is overwritten on each change; without it, the same
    // color is applied for both values.
    if (dependentWithState)
        color = value ? Clear : Color::White();
    // Searched once, inactive sprites included; a flag marks this, as an empty list is a valid
    // result. Sprites added afterwards are not tinted.
    if (!_renderersFound) {
        renderers = Owner()->GetComponentsInChildren<SpriteRenderer>(engine::Inactive::Include);
        _renderersFound = true;
    }
    for (const Ref<SpriteRenderer>& renderer : renderers)
        if (renderer)
            renderer->color = color;
    if (tween)
        tween.Play();
}

void BuildingSkinHideChildItem::OnComplete()
{
    Owner()->SetActive(_value);
}

void BuildingSkinMoveChildItem::Describe(TypeBuilder<BuildingSkinMoveChildItem>& type)
{
    ENGINE_FIELDS(type, duration, delay, ease, movementType, time, childItems);
}

void BuildingSkinMoveChildItem::SetSkin(bool value, BuildingTransitionType /*type*/)
{
    // From puts the children back on their starts first; To lets them go on from their present
    // places.
    RunItems(*this, &BuildingSkinMoveChildItem::childItems, value, movementType == MovementType::From);
}

void BuildingSkinMoveChildItem::OnComplete()
{
    EndItems(childItems);
}

void BuildingSkinScaleChildItem::Describe(TypeBuilder<BuildingSkinScaleChildItem>& type)
{
    ENGINE_FIELDS(type, duration, delay, ease, time, childItems);
}

void BuildingSkinScaleChildItem::SetSkin(bool value, BuildingTransitionType /*type*/)
{
    // Growing always begins at the start scales, so choosing the part again replays the whole
    // effect.
    RunItems(*this, &BuildingSkinScaleChildItem::childItems, value, true);
}

void BuildingSkinScaleChildItem::OnComplete()
{
    EndItems(childItems);
}
