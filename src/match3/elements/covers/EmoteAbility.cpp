/*
 * Shows a hint over a cell and fades it out at the first match, blast, nearby match or move. Focus
 * marks the hint in the field's `emotes` grid, and `DestroyEmote` clears the mark. A swap is only
 * passed on to the visitor.
 */
#include "match3/elements/covers/EmoteAbility.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(EmoteAbility, Ability);

void EmoteAbility::Describe(TypeBuilder<EmoteAbility>& type)
{
    ENGINE_REQUIRED(type, hammer);
}

void EmoteAbility::Initialize()
{
    FieldAssistant::CacheItem(this);
    Emote_HammerHint();
}

void EmoteAbility::Emote_HammerHint()
{
    hammer->Owner()->SetActive(true);
    Owner()->SetLocalScale(Vec3(1));
    ElementKit::PlaySkeleton(hammer, "WoodenSpoon", true);
}

Ref<Chip> EmoteAbility::GetChip() const
{
    return slot->GetChip();
}

void EmoteAbility::DestroyEmote()
{
    // More events can arrive while the hint fades; only the first may start a fade and touch the
    // grid.
    if (std::exchange(destroying, true))
        return;
    FieldAssistant::RemoveCachedItem(this);
    // The ability leaves its root at once, while its object lives on until `Fade` destroys it.
    StartRoutine(Fade(0.4f));
    if (!_root)
        return;
    FieldAssistant::main->field->emotes(X(), Y()) = 0;
    _root->RemoveAbility(this);
}

Routine EmoteAbility::Fade(float duration)
{
    const Vec3 scale = Owner()->LocalScale();
    for (float left = duration; left > 0; left -= Time::Delta()) {
        // With 0.1 of 0.4 seconds left, this is a quarter of the starting scale.
        Owner()->SetLocalScale(scale * (left / duration));
        co_await NextFrame();
    }
    Destroy(Owner());
}

bool EmoteAbility::OnMatch()
{
    DestroyEmote();
    return false;
}

bool EmoteAbility::OnSwap(IHandlerVisitor& visitor, Side swapSide)
{
    visitor.OnSwap(Ref(this), swapSide);
    return false;
}

void EmoteAbility::OnFocused()
{
    FieldAssistant::main->field->emotes(X(), Y()) = 1;
}

} // namespace Match3Engine
