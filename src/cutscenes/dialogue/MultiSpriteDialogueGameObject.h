#pragma once

#include "cutscenes/dialogue/BaseDialogueGameObject.h"

/// Two dialogue objects that move as one, such as a character and the one it carries: every move goes to both, a
/// back portrait to the second and any other to the first.
class MultiSpriteDialogueGameObject : public BaseDialogueGameObject {
public:
    static void Describe(TypeBuilder<MultiSpriteDialogueGameObject>& type);

    void DoAction(DialogueObjectActionType actionType, const std::string& actionValue) override;
    void ChangeCharacterImage(DialogueGameObjectSpriteType spriteType, Ref<SceneObject> go) override;
    bool IsActionPlaying() const override;

    Ref<BaseDialogueGameObject> GetDialogueGameObjectByType(DialogueGameObjectSpriteType spriteType) const;

    Ref<BaseDialogueGameObject> defaultDialougeGameObject;
    Ref<BaseDialogueGameObject> backDialogueGameObject;
};
