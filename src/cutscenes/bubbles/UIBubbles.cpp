/*
 * Hands out bubbles from two pools that start with the scene's own templates and grow on demand. A
 * bubble counts as free when its own object is switched off, which is what `UIBubble::Hide` does,
 * so no separate list of bubbles in use is kept.
 */
#include "cutscenes/bubbles/UIBubbles.h"

#include "cutscenes/bubbles/UIDialogueBubble.h"
#include "cutscenes/bubbles/UIDialogueBubbleCharacterPoints.h"
#include "cutscenes/bubbles/UIIconsBubble.h"
#include "engine/reflect/Describe.h"
#include "town/characters/BaseCharacter.h"

#include <algorithm>

using namespace engine;

ENGINE_TYPE(UIBubbles, Component);

void UIBubbles::Describe(TypeBuilder<UIBubbles>& type)
{
    ENGINE_REQUIRED(type, parent, dialogueBubble, iconsBubble, bubbleSpots);
    ENGINE_FIELDS(type, dialogueBubbles, iconsBubbles);
}

void UIBubbles::OnCreate()
{
    dialogueBubbles.push_back(dialogueBubble);
    iconsBubbles.push_back(iconsBubble);
}

Ref<UIBubble> UIBubbles::ShowBubbleOfKind(bool icons, Ref<BaseCharacter> character, const std::string& text)
{
    const Ref<UIBubble> prefab = icons ? Ref<UIBubble>(iconsBubble) : Ref<UIBubble>(dialogueBubble);
    std::vector<Ref<UIBubble>>& pool = icons ? iconsBubbles : dialogueBubbles;
    // Tests the object's own flag, so a bubble that is inactive merely because a parent is hidden
    // still counts as taken.
    const auto idle =
        std::ranges::find_if(pool, [](const Ref<UIBubble>& b) { return b && !b->Owner()->IsActiveSelf(); });
    Ref<UIBubble> bubble = idle != pool.end() ? *idle : nullptr;
    if (!bubble) {
        bubble = Instantiate(prefab, parent);
        pool.push_back(bubble);
        const Ref<UIDialogueBubbleCharacterPoints> spots = Instantiate(bubbleSpots, parent);
        bubble->bubbleSpots = spots;
        bubble->Owner()->SetLocalScale(Vec3(1));
        spots->Owner()->SetLocalScale(Vec3(1));
    }
    // Comes after the trail is attached, because `Show` passes the character on to `bubbleSpots`.
    bubble->Show(character, text);
    return bubble;
}
