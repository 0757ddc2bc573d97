/*
 * Steps a flower through a list of colours parsed from its cell. Each accepted match advances
 * _currentIndex and starts either ChangeColorRoutine or, past the end of the list, WitherRoutine.
 * Both routines report to the goal, and _replacingAccess stays false while one runs.
 */
#include "match3/elements/items/ColoredItem.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/elements/CellKit.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/CellData.h"
#include "match3/session/Busy.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(ColoredItem, Chip);

void ColoredItem::Describe(TypeBuilder<ColoredItem>& type)
{
    ENGINE_REQUIRED(type, parts, flowerRed, flowerBlue, flowerCyan, flowerGreen, flowerYellow, flowerPurple);
}

void ColoredItem::Initialize(const CellData& cell)
{
    _eventCountBorn = SessionAssistant::EventCount();
    _replacingAccess = true;
    _currentIndex = 0;
    _colorEnumeration = CellKit::ParseColors(cell.coloredItemTargetColors);
    ForceUpdateColor();
}

const ColoredItem::Sprites* ColoredItem::Petals() const
{
    const std::array byColor{&flowerCyan, &flowerRed, &flowerBlue, &flowerYellow, &flowerPurple, &flowerGreen};
    // The array is ordered by colour id, so 0 is cyan and 5 is green. Callers leave the petals
    // alone on null.
    return IsSimpleColor(id) ? byColor[id] : nullptr;
}

void ColoredItem::ForceUpdateColor()
{
    // An empty colour list makes at() throw here.
    id = _colorEnumeration.at(_currentIndex);
    if (const Sprites* petals = Petals())
        for (size_t i = 0; i < parts.size(); ++i)
            parts[i]->sprite = petals->at(i);
}

bool ColoredItem::ChangeColor()
{
    // TakeEvent is asked last, so a call that fails the other tests does not reach it.
    if (!_replacingAccess || _currentIndex >= _colorEnumeration.size() || !CellKit::TakeEvent(_eventCountBorn))
        return false;
    _replacingAccess = false;
    // With three colours the first two matches move the index to 1 and 2; the third makes it 3 and
    // withers the flower.
    StartRoutine(++_currentIndex < _colorEnumeration.size() ? ChangeColorRoutine() : WitherRoutine());
    return true;
}

Routine ColoredItem::ChangeColorRoutine()
{
    const BusyHold untilReported(Busy::processing);
    matching = true;
    id = _colorEnumeration[_currentIndex];
    // The field's own record must follow the new id, and does so before the first wait.
    if (const Ref<Slot> slot = GetSlot())
        FieldAssistant::main->field->chips(slot->x, slot->y) = id;
    const Sprites* petals = Petals();
    for (size_t i = 0; petals && i < parts.size(); ++i) {
        parts[i]->sprite = petals->at(i);
        co_await Seconds(TIME_OUT);
    }
    Report();
    // Reopened only after the last petal has turned; until then ChangeColor refuses.
    _replacingAccess = true;
    matching = false;
}

Routine ColoredItem::WitherRoutine()
{
    matching = true;
    Report();
    for (const Ref<SpriteRenderer>& part : parts) {
        part->color = Color::White().WithAlpha(0);
        co_await Seconds(TIME_OUT);
    }
    if (const Ref<Slot> slot = GetSlot()) {
        slot->locked = false;
        slot->gravity = true;
    }
    CellKit::TakeOff(this);
    matching = false;
}

void ColoredItem::Report()
{
    // Flowers share their goal with the refrigerators.
    ElementKit::Collect(*this, {.id = ChipType::Refrigerator, .mouldName = Constants::FLY_ENERGY});
}

bool ColoredItem::DoMatch()
{
    // The result is dropped, so a refused change still counts as a handled match.
    ChangeColor();
    return true;
}

bool ColoredItem::DoClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref(this));
    return true;
}

void ColoredItem::OnDestroy()
{
    Chip::OnDestroy();
    // Covers a flower destroyed while a routine still has matching set.
    matching = false;
}

} // namespace Match3Engine
