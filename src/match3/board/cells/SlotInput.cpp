// What a touch on a cell really hits, and the cell's highlight.

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/VisualTweens.h"
#include "match3/blockers/multicell/MultiBlock.h"
#include "match3/blockers/multicell/MultiBlockClearBox.h"
#include "match3/blockers/multicell/MultiBlockIceSculpture.h"
#include "match3/blockers/multicell/MultiBlockSafebox.h"
#include "match3/blockers/solid/Nugget.h"
#include "match3/blockers/solid/Stone.h"
#include "match3/blockers/throwers/Flowerbed.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/bottles/ColorBottle.h"
#include "match3/elements/lawnmower/Lawnmower.h"
#include "match3/input/IHandlerVisitor.h"

namespace Match3Engine {
namespace {

constexpr float HalfAlpha = 0.6f;
/// By colour id.
constexpr std::array CollapseTints{Color::FromBytes(255, 0, 0, 111),     Color::FromBytes(75, 255, 0, 111),
                                   Color::FromBytes(119, 231, 228, 111), Color::FromBytes(255, 212, 0, 111),
                                   Color::FromBytes(255, 0, 226, 111),   Color::FromBytes(255, 105, 0, 111)};

/// Calls `visit` with the block as the first of the kinds that it is; false when it is none of them.
template <class... Kinds>
bool VisitAs(Ref<Block> block, const auto& visit)
{
    return ((block.Is<Kinds>() && (visit(block.As<Kinds>()), true)) || ...);
}

} // namespace

void Slot::OnPointerClick(IHandlerVisitor& visitor)
{
    if (const Ref<Shell> shell = GetShell())
        visitor.OnClick(shell);
    if (_lock) {
        visitor.OnClick(_lock);
    } else if (const Ref<Block> block = _block) {
        if (VisitAs<Stone, ColorBottle, Flowerbed, Lawnmower, Nugget>(block, [&](auto kind) { visitor.OnClick(kind); }))
            return;
        VisitAs<MultiBlock, MultiBlockClearBox, MultiBlockIceSculpture, MultiBlockSafebox>(
            block, [&](auto kind) { kind->ActiveSlotForHammer = this; });
        visitor.OnClick(block);
    } else if (_water) {
        visitor.OnClick(_water);
    } else {
        OnClick(visitor);
    }
}

void Slot::OnPointerSwap(IHandlerVisitor& visitor, Side swapSide)
{
    const auto swap = [&](auto target) { visitor.OnSwap(target, swapSide); };
    if (const Ref<Shell> shell = GetShell())
        swap(shell);
    else if (_lock || IsFocusedByUFO())
        swap(_lock);
    else if (!_block)
        OnSwap(visitor, swapSide);
    else if (!VisitAs<Stone, ColorBottle, Flowerbed, Lawnmower, Nugget, MultiBlock, MultiBlockClearBox>(_block, swap))
        swap(_block);
}

bool Slot::DoPressDown(IHandlerVisitor&)
{
    if (const Ref<Chip> chip = GetChip(); chip && chip->animController)
        chip->animController->Play(Constants::CHIP_TAP_SQUASH_ANIM);
    return true;
}

bool Slot::DoClick(IHandlerVisitor& visitor)
{
    if (const Ref<Chip> chip = GetChip())
        chip->OnClick(visitor);
    else
        visitor.OnClick(Ref(this));
    return true;
}

bool Slot::DoSwap(IHandlerVisitor& visitor, Side swapSide)
{
    if (const Ref<Chip> chip = GetChip())
        chip->OnSwap(visitor, swapSide);
    else
        visitor.OnSwap(Ref(this), swapSide);
    return true;
}

void Slot::FadeSelection(float from, float to, float duration, float delay)
{
    _selectionTweener.Complete();
    const Ref<SceneObject> overlay = slotIllumination->Owner();
    slotIllumination->SetAlpha(from);
    _selectionTweener = engine::Tweens::Fade(slotIllumination, to, duration).SetDelay(delay);
    if (to > 0)
        overlay->SetActive(true);
    else
        _selectionTweener.OnComplete([overlay] { overlay->SetActive(false); });
}

void Slot::ShowSelection(float duration, float delay)
{
    FadeSelection(0, 1, duration, delay);
}
void Slot::HideSelection(float duration, float delay)
{
    FadeSelection(1, 0, duration, delay);
}
void Slot::ShowHalfSelection(float duration, float delay)
{
    FadeSelection(0, HalfAlpha, duration, delay);
}
void Slot::HideHalfSelection(float duration, float delay)
{
    FadeSelection(HalfAlpha, 0, duration, delay);
}

void Slot::ShowCollapseChipsToBombIllum(int chipid)
{
    if (IsSimpleColor(chipid))
        slotIllumination->color = CollapseTints[chipid];
    ShowHalfSelection(0.1f, 0.05f);
}

void Slot::HideCollapseChipsToBombIllum()
{
    HideHalfSelection(0.3f, 0);
}

void Slot::SetAlpha(float value)
{
    for (const auto& renderer : Owner()->GetComponentsInChildren<engine::SpriteRenderer>())
        renderer->SetAlpha(value);
}

} // namespace Match3Engine
