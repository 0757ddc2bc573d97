/*
 * Finishes a fresh copy: it is switched on even if the template is hidden, and gets the item's
 * world rotation but local scale.
 */
#include "ui/containers/InstantiateExtension.h"

void InstantiateExtension::Place(SceneObject& copy, const SceneObject& item, Vec3 position, Sibling sibling)
{
    copy.SetActive(true);
    copy.SetWorldPosition(position);
    copy.SetWorldRotation(item.WorldRotation());
    copy.SetLocalScale(item.LocalScale());
    sibling == Sibling::SetAsFirstSibling ? copy.SetAsFirstSibling() : copy.SetAsLastSibling();
}
