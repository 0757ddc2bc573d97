/*
 * Passes the calls for one dialogue object on to two others, so that the dialogue window can treat
 * the pair as one. Both references are required and are used without a null test.
 */
#include "cutscenes/dialogue/MultiSpriteDialogueGameObject.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(MultiSpriteDialogueGameObject, BaseDialogueGameObject);

void MultiSpriteDialogueGameObject::Describe(TypeBuilder<MultiSpriteDialogueGameObject>& type)
{
    ENGINE_REQUIRED(type, defaultDialougeGameObject, backDialogueGameObject);
}

void MultiSpriteDialogueGameObject::DoAction(DialogueObjectActionType actionType, const std::string& actionValue)
{
    defaultDialougeGameObject->DoAction(actionType, actionValue);
    backDialogueGameObject->DoAction(actionType, actionValue);
}

void MultiSpriteDialogueGameObject::ChangeCharacterImage(DialogueGameObjectSpriteType spriteType, Ref<SceneObject> go)
{
    // The kind is passed on as well, so the chosen object still decides for itself which of its
    // portraits to replace.
    GetDialogueGameObjectByType(spriteType)->ChangeCharacterImage(spriteType, go);
}

bool MultiSpriteDialogueGameObject::IsActionPlaying() const
{
    // The pair is busy until the slower of the two has finished.
    return defaultDialougeGameObject->IsActionPlaying() || backDialogueGameObject->IsActionPlaying();
}

Ref<BaseDialogueGameObject>
MultiSpriteDialogueGameObject::GetDialogueGameObjectByType(DialogueGameObjectSpriteType spriteType) const
{
    return spriteType == DialogueGameObjectSpriteType::BackSprite ? backDialogueGameObject : defaultDialougeGameObject;
}
