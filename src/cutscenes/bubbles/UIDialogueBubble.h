#pragma once

#include "cutscenes/bubbles/UIBubble.h"

namespace engine {
class LayoutElement;
class Text;
} // namespace engine

/// A bubble that says something: a phrase, or "..." while the dialogue panel shows the character's words. Long
/// phrases wrap at a fixed width.
class UIDialogueBubble : public UIBubble {
public:
    static void Describe(TypeBuilder<UIDialogueBubble>& type);

    /// Phrases this long or longer wrap.
    static constexpr int WrapLength = 23;
    /// The width at which they wrap.
    static constexpr float WrapWidth = 400;

    void SetData(const std::string& text) override;

    Ref<engine::Text> dialogueTextElement;

private:
    Ref<engine::LayoutElement> layElem;
};
