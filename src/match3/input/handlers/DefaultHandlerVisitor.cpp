/*
 * Turns taps and swipes into swaps, activations and small reactions, with one selected cell as the
 * state they share. A tap on a cell runs through `SelectOrSwap`, which selects it or moves the
 * selected chip towards it. Many element handlers first ask `PassOn`: with a cell selected the tap
 * goes to the base handler, and otherwise the element shows its own reaction. Special chips skip
 * that question and go off at once. Chip swaps, tapped or swiped, end in the `OnSwap` overload for
 * a chip, which drops the selection before the move starts.
 */
#include "match3/input/handlers/DefaultHandlerVisitor.h"

#include "engine/animation/ClipPlayer.h"
#include "match3/board/chips/SwapExtension.h"
#include "match3/input/ControlAssistant.h"
#include "match3/input/handlers/SwapRocketHandlerVisitor.h"
#include "match3/input/handlers/TouchableElements.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"

namespace Match3Engine {
namespace {

using namespace Constants;
using SwapExtension::SwapUnlocked;

constexpr char IceSound[] = "ice_tap";

// A null `sound` leaves just the effect, which appears at the element's world position.
void React(const Component& element, const char* effect, const char* sound = nullptr)
{
    if (sound)
        AudioAssistant::Shot(sound);
    SessionAssistant::ShowEffect(effect, element.WorldPosition());
}

void Poke(const Component& element)
{
    React(element, POKE_CHIP_EFFECT);
}

// Accepts null, so it can be asked about an empty selection. The cell and its chip carry separate
// locks, and both must be open.
bool HoldsFreeChip(Ref<Slot> slot)
{
    return slot && SwapUnlocked(*slot) && slot->GetChip() && SwapUnlocked(*slot->GetChip());
}

} // namespace

DefaultHandlerVisitor& DefaultHandlerVisitor::GetInstance()
{
    // One instance serves all callers, so a selection made in one tap is still there for the next.
    static DefaultHandlerVisitor instance;
    return instance;
}

void DefaultHandlerVisitor::Squash(Ref<Component> element) const
{
    // A null element, or one without a clip player, is passed over silently. Callers therefore
    // needn't check first.
    if (const auto clips = element ? element->GetComponent<engine::ClipPlayer>() : nullptr)
        clips->Play(CHIP_TAP_SQUASH_ANIM);
}

void DefaultHandlerVisitor::ClearSelection()
{
    // The field is emptied before the highlight goes, so a repeated call finds null and does
    // nothing.
    if (const Ref<Slot> slot = std::exchange(_selectedSlot, nullptr))
        slot->HideSelection();
}

// The cell must not be null, but it may be without a chip. The chip's reaction comes first because
// `SelectOrSwap` may start moving it.
void DefaultHandlerVisitor::OnClick(Ref<Slot> slot)
{
    if (const Ref<Chip> chip = slot->GetChip()) {
        Squash(chip);
        React(*chip, "ChipTap");
    }
    SelectOrSwap(slot);
}

void DefaultHandlerVisitor::SelectOrSwap(Ref<Slot> slot)
{
    // This copy is needed because `ClearSelection` below empties the field while the swap still
    // needs the cell.
    const Ref<Slot> selected = _selectedSlot;
    // The selected chip is checked again here, since it may have gone or been locked after the tap
    // that selected it. With nothing selected the check fails and the side is `Null`, so the tap
    // can only select.
    const Side side = HoldsFreeChip(selected) ? AnimationAssistant::GetSwapSide(slot, selected->GetChip()) : Side::Null;
    ClearSelection();
    // The old selection is gone by now. A side means a swap; without one the tapped cell becomes
    // the new selection if its chip is free. Tapping the selected cell again without getting a
    // side leaves nothing selected, because `slot != selected` fails.
    if (side != Side::Null)
        OnSwap(selected->GetChip(), side);
    else if (slot != selected && HoldsFreeChip(slot)) {
        _selectedSlot = slot;
        AudioAssistant::Shot(TILES_TAP_SOUND);
    }
    // Played in addition to whatever happened above, even after a swap.
    if (slot->GetGrass())
        AudioAssistant::Shot("grass_tap");
}

// A swipe that arrives as a bare cell is just logged: nothing moves and the selection stays.
void DefaultHandlerVisitor::OnSwap(Ref<Slot>, Side)
{
    engine::Log("1128:: DefaultHandlerVisitor");
}

void DefaultHandlerVisitor::OnSwap(Ref<Chip> chip, Side side)
{
    // A chip outside a cell has no place to swap from, so the call ends before the selection is
    // touched.
    if (!chip->GetSlot())
        return engine::Log("1128:: parent slot == null DefaultHandlerVisitor");
    // A swap from `SelectOrSwap` has cleared this already. It matters for a swipe made while some
    // cell is still selected.
    ClearSelection();
    Squash(chip);
    AnimationAssistant::main->SwapChipTo(chip, side);
}

void DefaultHandlerVisitor::OnSwap(Ref<Bomb> bomb, Side side)
{
    // The first move is processed before the swap starts, a step that the plain chip overload
    // doesn't take.
    SessionAssistant::logic->ProcessFirstMove();
    OnSwap(bomb->GetChip(), side);
}

void DefaultHandlerVisitor::OnSwap(Ref<BubbleAbility> bubble, Side side)
{
    OnSwap(bubble->GetChip(), side);
}

void DefaultHandlerVisitor::OnSwap(Ref<SwapRocket> rocket, Side side)
{
    // The rocket is activated towards the side instead of being swapped. If the session refuses,
    // the selection stays as it was.
    if (!SessionAssistant::main->CanIWait())
        return;
    ClearSelection();
    rocket->Activate(side);
}

// Shared by bombs, rainbows and splashes. Their taps don't go through `PassOn`, so a selected
// neighbour isn't swapped with them: the special goes off and the selection is dropped.
void DefaultHandlerVisitor::SetOff(Ref<Chip> special)
{
    AnimationAssistant::main->PowerupBomb(special);
    ClearSelection();
}

void DefaultHandlerVisitor::OnClick(Ref<Bomb> element)
{
    SetOff(element->GetChip());
}

void DefaultHandlerVisitor::OnClick(Ref<Rainbow> element)
{
    SetOff(element->GetChip());
}

void DefaultHandlerVisitor::OnClick(Ref<Splash> element)
{
    SetOff(element->GetChip());
}

void DefaultHandlerVisitor::OnClick(Ref<SwapRocket> element)
{
    // `GetInstance` stores the rocket before the handler is set, so the new handler knows it on
    // activation. A locked rocket, or one outside a cell, ignores the tap.
    if (HoldsFreeChip(element->GetSlot()))
        ControlAssistant::main->SetVisitor(SwapRocketHandlerVisitor::GetInstance(element));
}

void DefaultHandlerVisitor::OnClick(Ref<EmoteAbility> element)
{
    // Unlike `PassOn`, this hands the tap on in both cases. With nothing selected the emote reacts
    // and the same tap still reaches the base handler.
    if (!_selectedSlot)
        React(*element, POKE_CHIP_EFFECT, TILES_JELLY_TAP_SOUND);
    CellTapHandler::OnClick(element);
}

void DefaultHandlerVisitor::OnClick(Ref<RiddleBox> element)
{
    if (!PassOn(element))
        Poke(*element);
}

void DefaultHandlerVisitor::OnClick(Ref<ColoredItem> element)
{
    if (!PassOn(element))
        Squash(element);
}

void DefaultHandlerVisitor::OnClick(Ref<Cap> element)
{
    // The sound comes before `PassOn`, so it is heard even when the tap serves a selection. The
    // squash is for a tap with no selection.
    AudioAssistant::Shot(IceSound);
    if (!PassOn(element))
        Squash(element->GetChip());
}

void DefaultHandlerVisitor::OnClick(Ref<Shell> element)
{
    if (!PassOn(element))
        React(*element, ICE_CLICK_EFFECT, IceSound);
}

void DefaultHandlerVisitor::OnClick(Ref<Lock> element)
{
    if (PassOn(element))
        return;
    AudioAssistant::Shot("lock_tap");
    element->OnClickLocks();
}

void DefaultHandlerVisitor::OnClick(Ref<HoneyAbility> element)
{
    // Level 2 has its own effect; other levels share `HoneyTap_0`.
    if (!PassOn(element))
        React(*element, element->level == 2 ? "HoneyTap_1" : "HoneyTap_0", TILES_JELLY_TAP_SOUND);
}

void DefaultHandlerVisitor::OnClick(Ref<BubbleAbility> element)
{
    if (!PassOn(element))
        React(*element, "bubblePars", TILES_JELLY_TAP_SOUND);
}

void DefaultHandlerVisitor::OnClick(Ref<Stone> element)
{
    if (!PassOn(element))
        AudioAssistant::Shot(TILES_STONE_TAP_SOUND);
}

void DefaultHandlerVisitor::OnClick(Ref<ColorBottle> element)
{
    AudioAssistant::Shot(FLASK_FILL_SOUND);
    if (!PassOn(element))
        React(*element, COLOR_BOTTLE_CLICK_EFFECT);
}

void DefaultHandlerVisitor::OnClick(Ref<Flowerbed> element)
{
    if (!PassOn(element))
        React(*element, element->typeFlowerbed == Flowerbed::TypeFlowerBed::DisActiveRopes ? FLOWERBED_CLICK_EFFECT
                                                                                           : POKE_CHIP_EFFECT);
}

void DefaultHandlerVisitor::OnClick(Ref<Lawnmower> element)
{
    // Sound and glow run whether or not a cell is selected; just the poke depends on `PassOn`.
    AudioAssistant::Shot("Car_Short_Charge");
    element->StartBodyGlow();
    if (!PassOn(element))
        Poke(*element);
}

void DefaultHandlerVisitor::OnClick(Ref<Unicorn> element)
{
    AudioAssistant::Shot("hatjump");
    element->StartBodyGlow();
    if (!PassOn(element))
        Poke(*element);
}

void DefaultHandlerVisitor::OnClick(Ref<Nugget> element)
{
    if (!PassOn(element))
        Poke(*element);
}

void DefaultHandlerVisitor::OnClick(Ref<MultiBlock> element)
{
    if (!PassOn(element))
        React(*element, WALL_CLICK_EFFECT);
}

void DefaultHandlerVisitor::OnClick(Ref<MultiBlockClearBox> element)
{
    if (!PassOn(element))
        React(*element, WALL_CLICK_EFFECT);
}

void DefaultHandlerVisitor::OnClick(Ref<MultiBlockIceSculpture> element)
{
    if (!PassOn(element))
        React(*element, WALL_CLICK_EFFECT);
}

void DefaultHandlerVisitor::OnClick(Ref<MultiBlockSafebox> element)
{
    if (!PassOn(element))
        React(*element, WALL_CLICK_EFFECT);
}

void DefaultHandlerVisitor::OnClick(Ref<Block> element)
{
    AudioAssistant::Shot("box_tap");
    // The result is ignored because a block has no further reaction: with nothing selected, the
    // sound is all that happens.
    PassOn(element);
}

void DefaultHandlerVisitor::OnClick(Ref<Water> element)
{
    if (!PassOn(element))
        element->OnClickWater();
}

void DefaultHandlerVisitor::OnClick(Ref<Ground> element)
{
    AudioAssistant::Shot("ground_tap");
    if (!PassOn(element))
        React(*element, "JellyTap");
}

void DefaultHandlerVisitor::OnClick(Ref<Pumpkin> element)
{
    if (!PassOn(element))
        Squash(element.As<Component>());
}

void DefaultHandlerVisitor::OnClick(Ref<IceAbility> element)
{
    if (!PassOn(element))
        React(*element, ICE_CLICK_EFFECT, IceSound);
}

void DefaultHandlerVisitor::OnClick(Ref<ToyBox> element)
{
    if (PassOn(element))
        return;
    Squash(element);
    React(*element, TOYBOX_CLICK_EFFECT);
}

void DefaultHandlerVisitor::OnClick(Ref<Snowflake> element)
{
    if (PassOn(element))
        return;
    Squash(element);
    React(*element, SNOWFLAKE_CLICK_EFFECT, SNOWFLAKE_CLICK_SOUND);
}

void DefaultHandlerVisitor::OnClick(Ref<ColorBall> element)
{
    if (!PassOn(element))
        React(*element, COLORBALL_CLICK_EFFECT);
}

void DefaultHandlerVisitor::OnClick(Ref<HeartBox> element)
{
    if (PassOn(element))
        return;
    Squash(element);
    // While stone blocks the box it gives an effect and the stone sound, otherwise the ordinary
    // tap sound without an effect.
    if (element->StoneBlocked())
        React(*element, HEARTBOX_CLICK_EFFECT, TILES_STONE_TAP_SOUND);
    else
        AudioAssistant::Shot(TILES_TAP_SOUND);
}

} // namespace Match3Engine
