/*
 * Shows a line of text with an arrow toward its speaker and notes when it is tapped. Say sets the
 * text and arms the button, while Show and Hide switch the object on and off around their clips. A
 * caller can poll the clicked flag to learn of the tap.
 */
#include "match3/screens/helper/SpeechBubble.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "match3/screens/helper/Character.h"

using namespace engine;

ENGINE_TYPE(SpeechBubble, Component);

void SpeechBubble::Describe(TypeBuilder<SpeechBubble>& type)
{
    ENGINE_REQUIRED(type, animator, arrow, label, clickHandler);
    ENGINE_METHODS(type, Show, Hide);
}

void SpeechBubble::Initialize()
{
    clickHandler->Owner()->SetActive(false);
    clickHandler->onClick.Add(this, &SpeechBubble::OnClick);
}

void SpeechBubble::Say(const std::string& text, Ref<Character> character)
{
    label->SetText(text);
    arrow->SetActive(static_cast<bool>(character));
    if (character) {
        arrowConnector = character->bubbleConnector->Owner();
        const bool toTheRight = arrow->WorldPosition().x > arrowConnector->WorldPosition().x;
        // Mirrors the arrow by which side of the speaker it is on: arrow at x 5 and speaker at 3
        // gives 1, the reverse gives -1.
        arrow->SetLocalScale({toTheRight ? 1 : -1, arrow->LocalScale().y, 1});
    }
    clicked = false;
    clickHandler->Owner()->SetActive(true);
}

void SpeechBubble::OnClick()
{
    clicked = true;
    // Going inactive limits it to one tap for each Say.
    clickHandler->Owner()->SetActive(false);
}

Routine SpeechBubble::Show()
{
    Owner()->SetActive(true);
    co_await Seconds(0.3);
    co_await animator->PlayAndWait("Show");
}

Routine SpeechBubble::Hide()
{
    co_await Seconds(0.4);
    co_await animator->PlayAndWait("Hide");
    Owner()->SetActive(false);
}
