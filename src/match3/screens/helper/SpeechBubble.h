#pragma once

#include "match3/board/support/ILiveContent.h"
#include "match3/screens/helper/ContentAnimator.h"

class Character;

namespace engine {
class Button;
class Text;
} // namespace engine

/// What a character says; a tap on it tells that it has been read.
class SpeechBubble : public Dravik::GameCore::ILiveContent, public IAnimated {
public:
    static void Describe(TypeBuilder<SpeechBubble>& type);

    void Initialize() override;
    /// Without a character it has no pointer.
    void Say(const std::string& text, Ref<Character> character);
    Routine Show();
    Routine Hide();
    std::vector<std::string> GetAnimationNames() const override { return {"Show", "Hide"}; }

    /// Since the last `Say`.
    bool clicked = false;

private:
    void OnClick();

    Ref<ContentAnimator> animator;
    Ref<SceneObject> arrow;
    /// What the arrow points at.
    Ref<SceneObject> arrowConnector;
    Ref<engine::Text> label;
    Ref<engine::Button> clickHandler;
};
