/*
 * Makes, places and removes the hands and arrows of a tutorial step: a template is copied under a
 * root, switched to its touch graphic and then moved to its target.
 */
#include "match3/tutorial/window/AdditionalItem.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(AdditionalItem, Component);
ENGINE_TYPE(AdditionalHandItem, AdditionalItem);
ENGINE_TYPE(AdditionalShowItem, AdditionalItem);
ENGINE_TYPE(AdditionalSwapItem, AdditionalItem);

void AdditionalItem::Describe(TypeBuilder<AdditionalItem>& type)
{
    ENGINE_FIELDS(type, key, webGL, mobile, enableFromStart);
}

void AdditionalItem::EnableHand(const AdditionalItem& item)
{
    // Either graphic may be unset.
    if (item.webGL)
        item.webGL->SetActive(false);
    if (item.mobile)
        item.mobile->SetActive(true);
}

Ref<AdditionalItem> AdditionalItem::CreateItem(Ref<SceneObject> root)
{
    const Ref<AdditionalItem> item = Instantiate(Ref(this), root->WorldPosition(), Owner()->WorldRotation(), root);
    // Activated explicitly, so a template kept inactive still gives a visible copy.
    item->Owner()->SetActive(true);
    EnableHand(*item);
    return item;
}

void AdditionalItem::DestroyItem()
{
    // Destroys the whole object, graphics included, not just this component.
    Destroy(Owner());
}

RectTransform& AdditionalItem::rectTransform() const
{
    return RectTransform::Of(Owner());
}

void AdditionalItem::PlaceAt(Vec2 position, Vec2 offset)
{
    SetWorldPosition(Vec3(position, WorldPosition().z));
    // The offset is added after the move, since setting the world position later would discard it.
    // Depth is kept.
    rectTransform().SetAnchoredPosition(rectTransform().AnchoredPosition() + offset);
    Owner()->SetLocalAngle(0);
}

void AdditionalItem::OnStart()
{
    if (enableFromStart)
        EnableHand(*this);
}

} // namespace Match3Engine
