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
    return delayDuration <= time && time <= delayDuration + duration + delta;
}

bool ChildItem::PastWindow(float time, float delta) const
{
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
        if (duration <= 0)
            return ToEnd();
        const Vec3 step = (endPosition - startPosition) * delta / duration;
        const Vec3 position = child->LocalPosition();
        if (glm::distance(position + step, endPosition) <= maxDistanceDelta)
            return ToEnd();
        // Along its own axes.
        child->SetLocalPosition(position + child->LocalRotation() * step);
    } else if (PastWindow(time, delta)) {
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
    if (glm::distance(scale + step, endScale) <= maxScaleDelta)
        step = endScale - scale;
    child->SetLocalScale(scale + step);
}

void BuildingSkinChildItem::Describe(TypeBuilder<BuildingSkinChildItem>& type)
{
    ENGINE_FIELDS(type, childCount);
}

void BuildingSkinChildItem::CollectChilds()
{
    childs = Owner()->Children();
}

void BuildingSkinChildItem::ForceSetSkin(bool value)
{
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
    if (dependentWithState)
        color = value ? Clear : Color::White();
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
    _value = value;
    childCount = static_cast<int>(childItems.size());
    if (!value) {
        for (const ChildMoveItem& item : childItems) {
            item.ToStart();
            if (item.child)
                item.child->SetActive(false);
        }
        return;
    }
    time = 0;
    Owner()->SetActive(true);
    if (movementType == MovementType::From)
        for (const ChildMoveItem& item : childItems)
            item.ToStart();
    const Ref<BuildingSkinMoveChildItem> self(this);
    tween = engine::Tweens::Value(self, 0, duration, duration,
                                  [self](float now) {
                                      const float delta = now - self->time;
                                      self->time = now;
                                      for (const ChildMoveItem& item : self->childItems)
                                          item.Move(now, delta, true);
                                  })
                .SetEase(ease)
                .OnComplete([self] { self->OnComplete(); });
}

void BuildingSkinMoveChildItem::OnComplete()
{
    Owner()->SetActive(_value);
    for (const ChildMoveItem& item : childItems)
        item.ToEnd();
}

void BuildingSkinScaleChildItem::Describe(TypeBuilder<BuildingSkinScaleChildItem>& type)
{
    ENGINE_FIELDS(type, duration, delay, ease, time, childItems);
}

void BuildingSkinScaleChildItem::SetSkin(bool value, BuildingTransitionType /*type*/)
{
    _value = value;
    childCount = static_cast<int>(childItems.size());
    if (!value) {
        for (const ChildScaleItem& item : childItems) {
            item.ToStart();
            if (item.child)
                item.child->SetActive(false);
        }
        return;
    }
    time = 0;
    Owner()->SetActive(true);
    for (const ChildScaleItem& item : childItems)
        item.ToStart();
    const Ref<BuildingSkinScaleChildItem> self(this);
    tween = engine::Tweens::Value(self, 0, duration, duration,
                                  [self](float now) {
                                      const float delta = now - self->time;
                                      self->time = now;
                                      for (const ChildScaleItem& item : self->childItems)
                                          item.Scale(now, delta, true);
                                  })
                .SetEase(ease)
                .OnComplete([self] { self->OnComplete(); });
}

void BuildingSkinScaleChildItem::OnComplete()
{
    Owner()->SetActive(_value);
    for (const ChildScaleItem& item : childItems)
        item.ToEnd();
}
