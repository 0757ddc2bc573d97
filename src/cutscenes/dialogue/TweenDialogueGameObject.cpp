/*
 * Slides a portrait in and out of the dialogue and scales it as its character speaks or listens.
 * `DoAction` starts the tweens and keeps the position tween in `_lastTween`, which tells whether a
 * move still runs. After a hide, `LateUpdate` uses that to hold the portrait off screen. A
 * portrait change works on the children of the two roots and does not touch the tweens.
 */
#include "cutscenes/dialogue/TweenDialogueGameObject.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

ENGINE_TYPE(TweenDialogueGameObject, BaseDialogueGameObject);

void TweenDialogueGameObject::Describe(TypeBuilder<TweenDialogueGameObject>& type)
{
    ENGINE_REQUIRED(type, imagePrefabRoot, leftImagePrefabRoot, rightImagePrefabRoot);
    ENGINE_FIELDS(type, hiddenPosition, defaultPosition, activeDialoguePosition, passiveDialoguePosition,
                  showHideDuration, activePassiveDuration, passiveScale);
}

RectTransform& TweenDialogueGameObject::Rect() const
{
    return RectTransform::Of(Owner());
}

Vec2 TweenDialogueGameObject::HiddenPlace() const
{
    Vec2 place = hiddenPosition;
    const RectTransform& rect = Rect();
    const RectTransform* parent = rect.ParentRect();
    // An x of 0 names no side to leave by, so such a place is used as it stands.
    if (!parent || place.x == 0)
        return place;
    const engine::Rect& area = parent->LocalRect();
    // The point that anchored positions count from, in the parent's coordinates: the middle
    // between the two anchors.
    const float anchor = area.x + area.width * (rect.AnchorMin().x + rect.AnchorMax().x) / 2;
    const float width = rect.Width();
    // With a parent from -500 to 500, anchors in the middle, a centred pivot and a width of 200,
    // the right side needs 500 - 0 + 100 = 600. A stored x of 550 becomes 600, and 700 stays.
    if (place.x > 0)
        place.x = std::max(place.x, area.Max().x - anchor + rect.Pivot().x * width);
    else
        place.x = std::min(place.x, area.x - anchor - (1 - rect.Pivot().x) * width);
    return place;
}

void TweenDialogueGameObject::DoAction(DialogueObjectActionType actionType, const std::string& /*actionValue*/)
{
    _lastTween = GetTweenAction(actionType);
}

void TweenDialogueGameObject::LateUpdate()
{
    // It waits for the slide to end, as placing the portrait earlier would cut the slide short.
    if (_hidden && !_lastTween.IsPlaying())
        Rect().SetAnchoredPosition(HiddenPlace());
}

Tween TweenDialogueGameObject::GetTweenAction(DialogueObjectActionType actionType)
{
    const Ref<RectTransform> rect(&Rect());
    _hidden = actionType == DialogueObjectActionType::Hide;
    switch (actionType) {
    case DialogueObjectActionType::Show:
        // An earlier `MakePassive` may have left it smaller, and the slide in changes only the
        // position.
        Owner()->SetLocalScale(Vec3(1));
        // Put at the hidden place first, so that the slide starts off screen wherever the portrait
        // was before.
        rect->SetAnchoredPosition(HiddenPlace());
        return Tweens::AnchoredMove(rect, defaultPosition, showHideDuration);
    case DialogueObjectActionType::Hide: return Tweens::AnchoredMove(rect, HiddenPlace(), showHideDuration);
    case DialogueObjectActionType::MakeActive:
        // The scale runs as long as the move, so the end of the returned tween stands for both.
        Tweens::Scale(Owner(), Vec3(1), activePassiveDuration);
        return Tweens::AnchoredMove(rect, activeDialoguePosition, activePassiveDuration);
    case DialogueObjectActionType::MakePassive:
        Tweens::Scale(Owner(), Vec3(passiveScale, passiveScale, 1), activePassiveDuration);
        return Tweens::AnchoredMove(rect, passiveDialoguePosition, activePassiveDuration);
    }
    return {};
}

void TweenDialogueGameObject::ChangeCharacterImage(DialogueGameObjectSpriteType spriteType, Ref<SceneObject> go)
{
    // Without a template the present portrait stays.
    if (!go)
        return;
    const Ref<RectTransform> root =
        spriteType == DialogueGameObjectSpriteType::BackSprite ? rightImagePrefabRoot : leftImagePrefabRoot;
    root->Owner()->DestroyChildren();
    _goCharacterImage = Instantiate(go, root->Owner());
    imagePrefabRoot->Owner()->SetActive(false);
    imagePrefabRoot->Owner()->SetActive(true);
}
