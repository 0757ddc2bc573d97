#include "cutscenes/bubbles/UIDialogueBubble.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"

ENGINE_TYPE(UIDialogueBubble, UIBubble);

void UIDialogueBubble::Describe(TypeBuilder<UIDialogueBubble>& type)
{
    ENGINE_REQUIRED(type, dialogueTextElement);
}

void UIDialogueBubble::SetData(const std::string& text)
{
    dialogueTextElement->SetText(text);
    if (!layElem)
        layElem = dialogueTextElement->GetComponent<engine::LayoutElement>();
    // Counted in characters as they read, so that a name in colour is not counted by its tags.
    if (layElem)
        layElem->SetPreferredWidth(dialogueTextElement->CharacterCount() < WrapLength ? -1 : WrapWidth);
}
