/*
 * Creates board items from their templates, one factory for each kind. The factories share
 * NewItem, which clones the template, places the clone if a position is given and then initializes
 * it with the cell's record or plain values. None of them puts the item on a cell; that is left to
 * the caller.
 */
#include "match3/level/builder/Placing.h"

#include "match3/blockers/toys/Pumpkin.h"
#include "match3/blockers/toys/ToyBox.h"
#include "match3/elements/ice/IceBomb.h"
#include "match3/elements/ice/IceChestnutAbility.h"
#include "match3/elements/ice/IceMushroom.h"
#include "match3/elements/items/ColorBall.h"
#include "match3/elements/items/ColoredItem.h"
#include "match3/elements/items/DragonRocket.h"
#include "match3/elements/items/HeartBox.h"
#include "match3/elements/items/RiddleBox.h"
#include "match3/elements/items/SantaHat.h"
#include "match3/elements/items/Snowflake.h"

namespace Match3Engine {
namespace {

// The template's key also serves as the object's name. A missing template makes Spawn throw, and
// the template must carry an `Item` component, as it is used without a check.
template <class Item, class... Values>
Ref<Item> NewItem(const char* key, std::optional<Vec3> position, const Values&... values)
{
    const Ref<Item> item = Placing::Spawn(key, key)->GetComponent<Item>();
    // The position is set before Initialize, so code there that reads the item's place sees the
    // requested one. Without a position, the clone stays where the template left it.
    if (position)
        item->SetWorldPosition(*position);
    item->Initialize(values...);
    return item;
}

} // namespace

Ref<IceMushroom> FieldAssistant::GetNewIceMushroom(const CellData& cell, Vec3 position)
{
    return NewItem<IceMushroom>(Constants::ICE_MUSHROOM, position, cell);
}

Ref<SantaHat> FieldAssistant::GetNewSantaHat(const CellData& cell, Vec3 position)
{
    return NewItem<SantaHat>(Constants::SANTA_HAT, position, cell);
}

Ref<Snowflake> FieldAssistant::GetNewSnowflake(const CellData& cell, Vec3 position)
{
    return NewItem<Snowflake>(Constants::SNOWFLAKE, position, cell);
}

Ref<ColorBall> FieldAssistant::GetNewColorBall(const CellData& cell, Vec3 position)
{
    return NewItem<ColorBall>(Constants::COLOR_BALL, position, cell);
}

Ref<ToyBox> FieldAssistant::GetNewToyBox(const CellData& cell, Vec3 position)
{
    return NewItem<ToyBox>(Constants::TOY_BOX, position, cell);
}

Ref<DragonRocket> FieldAssistant::GetNewDragonRocket(int colorId, Vec3 position)
{
    return NewItem<DragonRocket>(Constants::DRAGON_ROCKET, position, colorId);
}

Ref<IceBomb> FieldAssistant::GetNewIceBomb(int hp, int moveDelay, Vec3 position)
{
    return NewItem<IceBomb>(Constants::ICE_BOMB, position, hp, moveDelay);
}

Ref<HeartBox> FieldAssistant::GetNewHeartBox(int hp, Vec3 position)
{
    return NewItem<HeartBox>(Constants::HEART_BOX, position, hp);
}

Ref<Pumpkin> FieldAssistant::GetNewPumpkin(const CellData& cell)
{
    return NewItem<Pumpkin>(Constants::PUMPKIN_CHIP, {}, cell);
}

// The position argument is not applied; the caller has to place the item.
Ref<ColoredItem> FieldAssistant::GetNewColoredItem(const CellData& cell, Vec3)
{
    return NewItem<ColoredItem>(Constants::COLORED_ITEM, {}, cell);
}

Ref<RiddleBox> FieldAssistant::GetRiddleBox(const CellData& cell)
{
    return NewItem<RiddleBox>(Constants::RIDDLE_BOX, {}, cell);
}

// Built from two parts: a pebble chip that carries the chestnut as an ability. The pebble gets the
// position, the ability gets the cell's record.
Ref<Chip> FieldAssistant::GetNewIceChestnut(const CellData& cell, Vec3 position)
{
    // Board positions count from 0, so -1, -1 names no cell. The two zeros ask for neither a lock
    // nor a shell.
    const Ref<Chip> chip = GetNewPebble(-1, -1, position, 0, 0, false);
    chip->AddAbility(NewItem<IceChestnutAbility>(Constants::ICE_CHESTNUT_ABILITY, {}, cell));
    return chip;
}

} // namespace Match3Engine
