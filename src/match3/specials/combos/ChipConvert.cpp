// Turning chips on the board into new ones that fly in.

#include "core/RandFuncs.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/VisualTweens.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/blocks/Well.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/combos/BoostManager.h"
#include "match3/specials/effects/BoardEffects.h"

namespace Match3Engine {

using namespace engine;

namespace {

using Slots = FieldAssistant::SlotList;
using Markers = std::vector<Ref<SceneObject>>;

// Added to the picture's order in MakeChips and taken off again in Land: a picture at order 3
// flies at 53. Both steps must use the same amount.
constexpr int FlightLift = 50;

/// A new chip on its way to a cell.
struct Conversion {
    Ref<Slot> slot;
    Ref<Chip> chip;
    Ref<SceneObject> trail;
    /// The chip that fades out for it.
    Ref<Chip> faded;
    // Kept so that Land can stop it. It is set together with `faded`, and only when the old chip
    // has a picture.
    Tween fade;
};

Ref<SpriteRenderer> PictureOf(Ref<Chip> chip)
{
    return chip ? chip->GetComponentInChildren<SpriteRenderer>() : nullptr;
}

void Lift(Ref<Chip> chip, int by)
{
    if (const auto picture = PictureOf(chip))
        picture->SetSortingOrder(picture->SortingOrder() + by);
}

/// Draws until it has `count` cells or none is left. `draw` picks among the cells that pass the test it is given, and
/// a pick that `accepts` refuses is drawn again.
Slots PickSlots(int count, const FieldAssistant::SlotCondition& offers, const FieldAssistant::SlotCondition& accepts,
                const std::function<Ref<Slot>(const FieldAssistant::SlotCondition&)>& draw)
{
    Slots usedSlots;
    // A cell is offered once at most, and never when empty, so `offers` and `accepts` may read its
    // chip without a check.
    const auto isOffered = [&](Ref<Slot> slot) {
        return std::ranges::count(usedSlots, slot) == 0 && slot->GetChip() && offers(slot);
    };
    const auto isEligible = [&](Ref<Slot> slot) {
        return isOffered(slot) && SessionAssistant::CanReplaceChip(slot, true) && accepts(slot);
    };
    // The second test ends the loop when no cell can be accepted any more; without it, refused
    // picks would be drawn forever. Asked for 5 with 3 eligible cells, it returns at most 3.
    while (std::ssize(usedSlots) < count && std::ranges::any_of(FieldAssistant::main->allSlots, isEligible)) {
        const Ref<Slot> slot = draw(isOffered);
        if (!slot)
            break;
        if (isEligible(slot))
            usedSlots.push_back(slot);
    }
    return usedSlots;
}

/// Cells beyond the markers get no chip, and are left as they are.
std::vector<Conversion> MakeChips(const Slots& slots, const Markers& pos, int chipId)
{
    std::vector<Conversion> conversions;
    for (size_t i = 0; i < std::min(slots.size(), pos.size()); ++i) {
        // The chip is made for the cell's coordinates but starts at the marker. The cell keeps its
        // old chip until Land seats the new one.
        const Ref<Chip> chip = FieldAssistant::main->GetNewSimpleChip(slots[i]->x, slots[i]->y, pos[i]->WorldPosition(),
                                                                      chipId, 0, 0, true);
        chip->Owner()->SetParent(FieldAssistant::main->slotFolder);
        Lift(chip, FlightLift);
        conversions.push_back({slots[i], chip, BoardEffects::Attach(Constants::FLY_PARTICLES_EFFECT, chip->Owner())});
    }
    return conversions;
}

float Throw(const Conversion& conversion)
{
    // A vector of length 0.5 turned by a random angle, so that chips thrown together do not all
    // take the same path.
    const Vec3 punch = Utils::Rotate2DVec(Vec3(0, 0.5f, 0), static_cast<float>(RandFuncs::RndRange(0, 360)));
    return AnimationAssistant::main->CollectElemFlyTo(conversion.chip->Owner(), conversion.slot->WorldPosition(), punch,
                                                      0.00001f, 0.5f, 0.9f, 0.7f, false, 8);
}

void FadeOldChip(Conversion& conversion, bool thenHide)
{
    constexpr float FadeTime = 0.4f;
    const Ref<Chip> old = conversion.slot->GetChip();
    if (!PictureOf(old))
        return;
    conversion.faded = old;
    // The chip may be gone by the time the fade ends, so the callback holds its own reference and
    // tests it. Without `thenHide` the faded chip is left for Land to hide.
    conversion.fade = Tweens::Tint(PictureOf(old), Color::Clear(), FadeTime).OnComplete([old, thenHide] {
        if (old && thenHide)
            old->HideChip();
    });
}

void Land(const Conversion& conversion)
{
    Destroy(conversion.trail);
    // Read afresh, because the cell may hold another chip than the one that began to fade.
    // Whichever is there now makes way.
    const Ref<Chip> old = conversion.slot->GetChip();
    // One that has left the cell meanwhile must not stay on the board unseen.
    if (const auto picture = PictureOf(conversion.faded); picture && conversion.faded != old) {
        // The fade must stop before the colour is restored, or it would go on tinting the picture
        // towards clear.
        conversion.fade.Kill();
        picture->color = Color::White();
    }
    if (old)
        old->HideChip();
    conversion.slot->SetChip(conversion.chip);
    Lift(conversion.chip, -FlightLift);
}

// The list is taken by value, so the routine owns it across its waits, and what FadeOldChip stores
// in it is there for Land.
Routine Convert(std::vector<Conversion> conversions, bool hideWhenFaded, float rest)
{
    constexpr float FadeLead = 0.2f, LandingDelay = 0.3f;
    const BusyHold hold(Busy::matching);
    float longest = 0;
    for (const Conversion& conversion : conversions)
        longest = std::max(longest, Throw(conversion));
    // All chips land together, timed by the longest flight. If that takes 1 s, the old chips begin
    // to fade at 0.8 s and the new ones are seated at 1.1 s; shorter flights wait for them.
    co_await Seconds(longest - FadeLead);
    for (Conversion& conversion : conversions)
        FadeOldChip(conversion, hideWhenFaded);
    co_await Seconds(LandingDelay);
    std::ranges::for_each(conversions, Land);
    co_await Seconds(rest);
}

Routine ChipConvertRoutine(Markers pos, int chipId, int pointsCount)
{
    constexpr float Rest = 0.1f;
    // The draw sees just plain chips that the level logic lets go. Chips that a goal counts are
    // still offered to it, but refused afterwards and drawn again.
    const Slots slots = PickSlots(
        pointsCount,
        [](Ref<Slot> slot) {
            const Chip& chip = *slot->GetChip();
            return chip.powerup == Chip::PowerupType::None && SessionAssistant::logic->CanReplaceItem(chip.id);
        },
        [](Ref<Slot> slot) { return BoostManager::Instance()->NonCollectionItem(slot->GetChip()); },
        [](const auto& offered) { return FieldAssistant::main->GetRandomSlotToReplaceChip(true, offered); });
    co_await Convert(MakeChips(slots, pos, chipId), true, Rest);
}

Routine ChipConvertRoutineWell(Markers pos, int chipId, int pointsCount)
{
    constexpr float Rest = 0.5f;
    // Chips that bear the id of a well on the board are kept out of the draw. Unlike
    // ChipConvertRoutine, this one tests neither the powerup kind nor the goals itself.
    std::vector<int> ids;
    for (const Ref<Well>& well : FieldAssistant::GetCachedItems<Well>())
        ids.push_back(well->id);
    const Slots slots = PickSlots(
        pointsCount, [&](Ref<Slot> slot) { return std::ranges::count(ids, slot->GetChip()->id) == 0; },
        [](Ref<Slot>) { return true; },
        [](const auto& offered) {
            return FieldAssistant::main->GetRandomSlot(
                offered, [](Ref<Slot> slot) { return SessionAssistant::CanReplaceChip(slot, true); });
        });
    Log("{}", pos.size());
    const std::vector<Conversion> conversions = MakeChips(slots, pos, chipId);
    for (const Conversion& conversion : conversions)
        Log("({}, {})", conversion.chip->WorldPosition().x, conversion.chip->WorldPosition().y);
    // The old chips are not hidden at the end of their fade here, but when the new ones land.
    co_await Convert(conversions, false, Rest);
}

} // namespace

// The centre serves only as a condition: without a cell there, or without a manager, nothing is
// converted. The cells themselves are drawn from the whole board.
void BoostManager::ApplyChipConvert(Markers pos, int centerX, int centerY, int chipId, int pointsCount)
{
    if (Instance() && FieldAssistant::main->GetSlot(centerX, centerY))
        StartOnBoard(ChipConvertRoutine(std::move(pos), chipId, pointsCount));
}

void BoostManager::ApplyChipConvertWell(Markers pos, int centerX, int centerY, int chipId, int pointsCount)
{
    if (Instance() && FieldAssistant::main->GetSlot(centerX, centerY))
        StartOnBoard(ChipConvertRoutineWell(std::move(pos), chipId, pointsCount));
}

} // namespace Match3Engine
