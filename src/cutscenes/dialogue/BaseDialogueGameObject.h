#pragma once

#include "core/Basics.h"
#include "cutscenes/dialogue/DialogueTypes.h"

/// A piece of the dialogue panel that a cutscene moves by name, usually a character's portrait. It sits on the root
/// of a template that the dialogue window makes the first time the name comes up.
class BaseDialogueGameObject : public Component {
public:
    static void Describe(TypeBuilder<BaseDialogueGameObject>& type);

    /// Starts the move of that kind; `actionValue` is for kinds that need a detail.
    virtual void DoAction(DialogueObjectActionType actionType, const std::string& actionValue) = 0;
    /// Replaces the portrait of that kind by a copy of the template.
    virtual void ChangeCharacterImage(DialogueGameObjectSpriteType spriteType, Ref<SceneObject> go) = 0;
    /// Whether the last move started still runs.
    virtual bool IsActionPlaying() const = 0;
};
