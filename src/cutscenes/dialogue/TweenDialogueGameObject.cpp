#include "cutscenes/dialogue/TweenDialogueGameObject.h"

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

void TweenDialogueGameObject::DoAction(DialogueObjectActionType actionType, const std::string& /*actionValue*/)
{
    _lastTween = GetTweenAction(actionType);
}

Tween TweenDialogueGameObject::GetTweenAction(DialogueObjectActionType actionType)
{
    const Ref<RectTransform> rect(&Rect());
    switch (actionType) {
    case DialogueObjectActionType::Show:
        Owner()->SetLocalScale(Vec3(1));
        rect->SetAnchoredPosition(hiddenPosition);
        return Tweens::AnchoredMove(rect, defaultPosition, showHideDuration);
    case DialogueObjectActionType::Hide: return Tweens::AnchoredMove(rect, hiddenPosition, showHideDuration);
    case DialogueObjectActionType::MakeActive:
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
    if (!go)
        return;
    const Ref<RectTransform> root =
        spriteType == DialogueGameObjectSpriteType::BackSprite ? rightImagePrefabRoot : leftImagePrefabRoot;
    root->Owner()->DestroyChildren();
    _goCharacterImage = Instantiate(go, root->Owner());
    imagePrefabRoot->Owner()->SetActive(false);
    imagePrefabRoot->Owner()->SetActive(true);
}
