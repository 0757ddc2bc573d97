/*
 * Plays out the end of an egg: it is collected, breaks, and after a pause leaves a weighted random
 * piece in its cell. `DestroyChipFunction` runs the sequence, with `ShowBreak` and `RebornNewChip`
 * as steps, and `Hatch` turns the drawn kind into a board call. The chip's `id` holds the colour
 * throughout, for the effect and for a hatched bomb.
 */
#include "match3/elements/drops/JoyEgg.h"

#include "core/RandFuncs.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/Block.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/board/support/EventManager.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/elements/layers/HoneyMiniLogic.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/Busy.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr float HatchSeconds = 0.6f;
constexpr float EffectSeconds = 2;
constexpr float LingerSeconds = 2.6f;

// When the session has a logic and its lookup finds nothing, a `HoneyMiniLogic` is added and
// registered before its bonus routine starts.
void HatchHoney(Ref<Slot> slot)
{
    HoneyAbility::Pour(slot, 1, false);
    const Ref<LevelLogic> logic = SessionAssistant::logic;
    if (!logic || logic->TryFindMiniLogic())
        return;
    const auto honeyLogic = logic->Owner()->AddComponent<HoneyMiniLogic>();
    logic->TryAddMiniLogic(honeyLogic);
    honeyLogic->TryStartJoyEggHoneyBonusCorotine();
}

int DrawBoxLevel()
{
    // The weights give level 1 a share of 20/25, or 80%, and level 3 the other 20%; level 2 isn't
    // drawn.
    constexpr std::array weights{20.f, 5.f};
    return RandFuncs::Sample(weights) == 0 ? 1 : 3;
}

} // namespace

void RebornChipRate::Describe(TypeBuilder<RebornChipRate>& type)
{
    ENGINE_FIELDS(type, chipType, Weight);
}

ENGINE_TYPE(JoyEgg, ChipElement);

void JoyEgg::Describe(TypeBuilder<JoyEgg>& type)
{
    ENGINE_REQUIRED(type, sprites, rebornChipTypes);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void JoyEgg::OnCreate()
{
    ChipElement::OnCreate();
    chip->chipType = "JoyEgg";
}

void JoyEgg::SetupJoyEgg(int color)
{
    chip->id = cId = color;
    Sr->sprite = ElementKit::ArtAt(sprites, color);
}

Routine JoyEgg::DestroyChipFunction()
{
    if (std::exchange(isDestroying, true)) {
        Log("已经在销毁了");
        co_return;
    }
    SetMatching(true);
    if (ElementKit::Collect(*this, {.id = ChipType::JoyEgg, .upScale = 1}))
        ElementKit::ShowScore(WorldPosition(), chip->id, 6000);
    ElementKit::PlaySound("GemsGained");
    if (chip->GetSlot())
        EventManager::NotifyChipDestroy(chip->GetSlot());

    // Reads and clears the flag in one step. An egg marked for a power-up shows no break and
    // hatches nothing.
    const bool hatches = !std::exchange(chip->collapseToPowerup, false);
    if (hatches)
        ShowBreak();
    else
        Log("joyegg 合成炸弹，奇趣蛋消灭");
    SetMatching(false);
    chip->artRoot->SetActive(false);

    // Held until the routine ends, so the board counts as processing through both waits and the
    // hatching.
    const BusyHold untilHatched(Busy::processing);
    co_await Seconds(HatchSeconds);
    co_await CellKit::ConveyorStopped(chip);
    // Has to come before `ParentRemove`, since `RebornNewChip` gives up unless the slot still
    // holds this chip.
    if (hatches)
        RebornNewChip();
    chip->ParentRemove();
    // An egg that has left the board makes room for the next, although its shell is still flying.
    FieldAssistant::RemoveCachedItem(this);
    Destroy(Owner(), LingerSeconds);
}

void JoyEgg::ShowBreak()
{
    // Clamped because the number goes into the effect's name: an id of -1 takes look 0, and one
    // past the last colour takes the last.
    const int look = std::clamp(chip->id, 0, ColorCount - 1);
    fxObject = ContentAssistant::main->GetItem(fmt::format("301JoyEggCrush_{}", look), WorldPosition());
    fxObject->SetParent(Owner());
    Destroy(fxObject, EffectSeconds);
}

void JoyEgg::RebornNewChip()
{
    const Ref<Slot> slot = chip->GetSlot();
    // Time has passed since the hit, so the level may be over or the cell may hold something else;
    // then nothing hatches.
    if (CellKit::IsLevelComplete() || !slot || slot->GetChip() != chip)
        return;
    std::vector<float> weights;
    // Built in list order, so that the sampled index fits both lists: with weights 3 and 1, index
    // 1 is the second entry.
    for (const RebornChipRate& rate : rebornChipTypes)
        weights.push_back(rate.Weight);
    const int kind = rebornChipTypes.at(RandFuncs::Sample(weights)).chipType;
    Log("JoyEgg :  RebornNewChip {}: ({},{})", ChipType::NameOf(kind), slot->x, slot->y);

    const Ref<Component> hatched = Hatch(kind, slot);
    if (hatched && fxObject)
        fxObject->SetParent(hatched->Owner());
}

Ref<Component> JoyEgg::Hatch(int kind, Ref<Slot> slot)
{
    FieldAssistant& board = *FieldAssistant::main;
    const int x = slot->x, y = slot->y;
    const Vec3 position = WorldPosition();
    // A shell power above 0 also sets the last flag, as for `IceShell`, which hatches a `Bomb_H`
    // with power 1.
    const auto bomb = [&](BombType type, int shellPower) {
        return board.GetNewBombByRadius(x, y, position, 0, type, chip->id, 0, shellPower, true, false, shellPower > 0);
    };

    switch (kind) {
    case ChipType::Pebble: return board.GetNewPebble(x, y, position);
    case ChipType::PebbleLikeJar: return board.GetNewPebbleLikeJar(x, y, position, 0, 0, true, 2);
    case ChipType::Bomb_H: return bomb(BombType::Bomb_H, 0);
    case ChipType::Bomb_Square: return bomb(BombType::Bomb_Square, 0);
    case ChipType::Bomb_FishFly: return bomb(BombType::Bomb_FishFly, 0);
    case ChipType::IceShell: return bomb(BombType::Bomb_H, 1);
    case ChipType::Bomb_Rainbow: return board.GetNewRainbow(x, y, position);
    case ChipType::WoodenBox: return board.GetNewBlock(x, y, slot->WorldPosition(), DrawBoxLevel(), false);
    case ChipType::Honey: HatchHoney(slot); return {};
    default: return {};
    }
}

} // namespace Match3Engine
