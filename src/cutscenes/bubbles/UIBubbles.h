#pragma once

#include "core/Basics.h"

#include <type_traits>

class BaseCharacter;
class UIBubble;
class UIDialogueBubble;
class UIDialogueBubbleCharacterPoints;
class UIIconsBubble;

/// The town screen's bubble spawner: a pool of text bubbles and a pool of icon bubbles, each grown from its template
/// when every bubble of the kind is in use. Whoever shows a bubble hides it when done, which returns it to its pool.
class UIBubbles : public Component {
public:
    static void Describe(TypeBuilder<UIBubbles>& type);

    void OnCreate() override;

    /// T is `UIDialogueBubble` or `UIIconsBubble`.
    template <class T>
    Ref<UIBubble> ShowBubble(Ref<BaseCharacter> character, const std::string& text)
    {
        static_assert(std::is_same_v<T, UIDialogueBubble> || std::is_same_v<T, UIIconsBubble>);
        return ShowBubbleOfKind(std::is_same_v<T, UIIconsBubble>, character, text);
    }

    /// Where new bubbles go.
    Ref<SceneObject> parent;
    /// The template of text bubbles, and the first of their pool.
    Ref<UIDialogueBubble> dialogueBubble;
    /// The template of icon bubbles, and the first of their pool.
    Ref<UIIconsBubble> iconsBubble;
    /// The template of the trail that each new bubble gets.
    Ref<UIDialogueBubbleCharacterPoints> bubbleSpots;
    std::vector<Ref<UIBubble>> dialogueBubbles;
    std::vector<Ref<UIBubble>> iconsBubbles;

private:
    Ref<UIBubble> ShowBubbleOfKind(bool icons, Ref<BaseCharacter> character, const std::string& text);
};
