/*
 * Builds the layers above and below the chips from the level's records: water, grass, collectors,
 * jam, honey, ground and treasure maps. The Generate methods walk the positions of the level, copy
 * values into the `field` maps and place an element where a cell exists. The GetNew methods add
 * single elements at a given cell, and some return null when the cell already has one. An element
 * is generally attached to its cell before Initialize runs, so that it can find itself on the
 * board.
 */
#include "match3/level/builder/Placing.h"

#include "engine/data/Strings.h"
#include "match3/blockers/treasure/TreasureMap.h"
#include "match3/elements/covers/EmoteAbility.h"
#include "match3/elements/covers/MinionAbility.h"
#include "match3/elements/items/Ground.h"
#include "match3/elements/layers/Collector.h"
#include "match3/elements/layers/Grass.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/elements/layers/Jam.h"
#include "match3/elements/layers/SodaWater.h"
#include "match3/elements/layers/Water.h"
#include "match3/refill/ChipSet.h"

namespace Match3Engine {
namespace {

using namespace Placing;
using engine::Contains;

constexpr char GrassKey[] = "018_Grass";
constexpr int MinionLevel = 2;

// Turns the words in the ground's text into contents. The outer tests match the double forms as
// well, since those contain the shorter word: "DOUBLE_DIAMONDS" gives 3 diamonds and plain
// "DIAMONDS" gives 1. Several contents can be set on one ground.
void FillGround(Ground& ground, const CellData& cell)
{
    if (Contains(cell.ground, "DIAMONDS"))
        ground.SetDiamonds(Contains(cell.ground, "DOUBLE_DIAMONDS") ? 3 : 1);
    if (Contains(cell.ground, "STONES"))
        ground.SetStoneLockPower(Contains(cell.ground, "DOUBLE_STONES") ? 2 : 1);
    // HoldsBomb compares the whole text, unlike the searches above.
    if (HoldsBomb(cell.ground))
        ground.SetBombs(cell.bombPower);
}

/// Type 1 is a square of four cells; further odd types stand upright, and even ones lie on their side.
Position MapExtent(int type)
{
    // Type 3 gives size 1 and an extent of 1 by 2; type 4 gives size 2 and 4 by 2. Type 1 needs
    // its own case because its size is 0.
    const int size = type / 2;
    if (type == 1)
        return {2, 2};
    return type % 2 == 1 ? Position{size, 2 * size} : Position{2 * size, size};
}

/// The cells of the map that exist, its corner first; empty when the corner is missing or the map runs off the
/// board. A map may lie over holes.
FieldAssistant::SlotList CellsUnder(const FieldAssistant& board, const HiddenFragment& fragment)
{
    const Position extent = MapExtent(fragment.type);
    // An extent that ends exactly at the border fits: on a board 9 wide, a map 2 wide may start at
    // x 7 (7 + 2 = 9), but not at 8.
    if (!board.GetSlot(fragment.x, fragment.y) || fragment.x + extent.x > FieldAssistant::Width() ||
        fragment.y + extent.y > FieldAssistant::Height())
        return {};
    FieldAssistant::SlotList covered;
    // Both offsets start at 0, so the corner, known to exist, comes first. GenerateTreasureMaps
    // relies on that when it takes the front of the list.
    for (int dx = 0; dx < extent.x; ++dx)
        for (int dy = 0; dy < extent.y; ++dy)
            if (const Ref<Slot> slot = board.GetSlot(fragment.x + dx, fragment.y + dy))
                covered.push_back(slot);
    return covered;
}

} // namespace

// Works in two passes: all water is attached to its cells before the first Initialize, which can
// therefore look at its neighbours whatever the order of the walk.
void FieldAssistant::GenerateWater()
{
    allWaters.clear();
    for (const auto& [x, y, cell, slot] : CellsOf(*this)) {
        // Recorded for positions without a cell as well; just the element needs one.
        field->water(x, y) = cell.isWater;
        if (slot && cell.isWater) {
            allWaters.push_back(Place<Water>(slot, Constants::WATER, NameAt("Water", *slot)));
            slot->SetWater(allWaters.back());
        }
    }
    for (const Ref<Water>& water : allWaters)
        water->Initialize();
}

void FieldAssistant::GenerateGrass()
{
    for (const auto& [x, y, cell, slot] : CellsOf(*this)) {
        field->grasses(x, y) = cell.grass;
        // GetNewGrass uses the cell without a check, so the test for a cell has to come first.
        if (slot && cell.grass > 0)
            GetNewGrass(x, y, cell.grass);
    }
}

void FieldAssistant::GenerateCollectors()
{
    for (const auto& [x, y, cell, slot] : CellsOf(*this)) {
        // The map takes the raw value even where no collector is placed.
        field->collectors(x, y) = cell.collector;
        if (!slot || cell.collector <= 0)
            continue;
        const Ref<Collector> collector = Place<Collector>(slot, Constants::COLLECTOR, NameAt("Collector", *slot));
        collector->SetSprite(cell.collector);
        slot->SetCollector(collector);
        collector->Initialize();
    }
}

void FieldAssistant::GenerateJam()
{
    for (const auto& [x, y, cell, slot] : CellsOf(*this)) {
        if (!slot || cell.jam <= 0)
            continue;
        const Ref<Jam> jam = Place<Jam>(slot, "Jam", NameAt("Jam", *slot));
        field->jam(x, y) = cell.jam;
        jam->SetLevel(cell.jam);
        slot->SetJam(jam);
        jam->Initialize();
        // Must follow SetJam, as this cell's jam has to be there when the neighbourhood is
        // updated. At this point the cells later in the walk have no jam yet; they trigger their
        // own update when their turn comes.
        JamExtension::UpdateNearJam(slot, false);
    }
}

void FieldAssistant::GenerateHoney()
{
    for (const auto& [x, y, cell, slot] : CellsOf(*this)) {
        if (!slot || cell.slime <= 0)
            continue;
        HoneyAbility::Pour(slot, cell.slime, cell.slimeBase);
    }
}

// Ground takes the place of the cell's chip. A cell that also has a stone gets no ground. As with
// water, the contents are filled in and all grounds are in place before any is initialized.
void FieldAssistant::GenerateGround()
{
    allGrounds.clear();
    for (const auto& [x, y, cell, slot] : CellsOf(*this)) {
        if (!slot || cell.ground.empty() || !cell.stone.empty())
            continue;
        const Ref<SceneObject> object = SpawnOn(slot, Constants::GROUND, fmt::format("Ground_{}_{}", x, y));
        slot->SetChip(object->GetComponent<Chip>());
        allGrounds.push_back(object->GetComponent<Ground>());
        FillGround(*allGrounds.back(), cell);
    }
    for (const Ref<Ground>& ground : allGrounds)
        ground->Initialize();
}

// Places the hidden maps, each owned by its corner cell and known to all the cells under it.
// Records with a type of 0 or less are skipped silently; those that don't fit the board are
// reported and skipped.
void FieldAssistant::GenerateTreasureMaps()
{
    int nextId = 0;
    for (const HiddenFragment& fragment : fieldData->hiddenFragments) {
        if (fragment.type <= 0)
            continue;
        const SlotList covered = CellsUnder(*this, fragment);
        if (covered.empty()) {
            ReportBadData("a treasure map lies off the cells", fragment.x, fragment.y);
            continue;
        }

        const Ref<Slot> first = covered.front();
        const Position extent = MapExtent(fragment.type);
        const Ref<TreasureMap> map =
            Place<TreasureMap>(first, "TreasureMap", fmt::format("TreasureMap_{}", fragment.type));
        map->startX = first->x;
        map->startY = first->y;
        // Inclusive ends: a corner at x 3 with an extent of 2 ends at x 4.
        // FindRandomBearGridToFocus loops up to and including these values.
        map->endX = first->x + extent.x - 1;
        map->endY = first->y + extent.y - 1;
        // Counted for placed maps alone, so skipped records leave no gaps in the ids.
        map->id = nextId++;
        map->type = fragment.type;
        map->size = fragment.type / 2;
        // The record's own debris id applies to type 1; larger maps share one fixed id.
        map->debrisID = fragment.type == 1 ? fragment.debrisID : int{ChipType::TreasureMap};
        if (fragment.type == 1)
            engine::Log("DebrisID = {}", fragment.debrisID);
        // Moves the map from the centre of the corner cell to the middle of its area: an extent of
        // 2 by 4 gives an offset of 0.5 by 1.5 cells.
        map->Owner()->SetLocalPosition(Vec3(extent.x - 1, extent.y - 1, 0) / 2.f);
        // Even types are wider than tall, so the art is turned by a quarter.
        map->Owner()->SetLocalAngle(fragment.type % 2 == 0 ? 90 : 0);

        // Set before Initialize, which can then reach the map through its own cell; the loop below
        // repeats it for the corner.
        first->SetTreasureMap(map);
        map->Initialize();
        for (const Ref<Slot>& slot : covered) {
            slot->SetTreasureMap(map);
            field->tmaps(slot->x, slot->y) = 1;
        }
    }
}

// Adds grass or strengthens what is there. Null means that no new object was made, not that the
// call failed. With grass of level 2 present, asking for 1 leaves it at 2 and asking for 3 raises
// it. The position must have a cell.
Ref<Grass> FieldAssistant::GetNewGrass(int x, int y, int level, bool isPurple)
{
    const Ref<Slot> slot = GetSlot(x, y);
    // Grass of level 0 is already fading away.
    if (const Ref<Grass> present = slot->GetGrass(); present && present->level > 0) {
        // The colour flag is taken over even when the level stays as it is.
        present->isPurple = isPurple;
        if (present->level < level)
            present->SetLevel(level);
        return nullptr;
    }
    const Ref<Grass> grass = Place<Grass>(slot, GrassKey, NameAt("Grass", *slot));
    grass->level = level;
    grass->isPurple = isPurple;
    slot->SetGrass(grass);
    grass->Initialize();
    return grass;
}

Ref<SodaWater> FieldAssistant::GetNewSodaWater(int x, int y)
{
    const Ref<Slot> slot = GetSlot(x, y);
    if (slot->GetSodaWater())
        return nullptr;
    const Ref<SodaWater> soda = Place<SodaWater>(slot, "SodaWater", NameAt("SodaWater", *slot));
    slot->SetSodaWater(soda);
    soda->Initialize();
    return soda;
}

// A cell holds at most one emote made here; a second request changes nothing and returns null.
Ref<EmoteAbility> FieldAssistant::GetNewEmote(Ref<Slot> slot)
{
    if (slot->GetAbility<EmoteAbility>()) {
        engine::Log("Slot 里面 已经有emote了, do nothing");
        return nullptr;
    }
    const Ref<EmoteAbility> emote = Place<EmoteAbility>(slot, "EmoteAbility", "EmoteAbility");
    emote->Initialize();
    slot->AddAbility(emote);
    return emote;
}

Ref<EmoteAbility> FieldAssistant::GetNewEmote(int x, int y, Vec3, int)
{
    return GetNewEmote(GetSlot(x, y));
}

// With `withchip`, the passed id is overwritten by a random simple colour and a chip of it is made
// first. Without it, the id serves just to name the object, and the cell's chip is left alone.
Ref<MinionAbility> FieldAssistant::GetNewMinion(int x, int y, Vec3 position, int id, bool withchip)
{
    if (withchip) {
        id = ChipSet::GetRandomSimpleChipId();
        GetNewSimpleChip(x, y, {0, 1, 0}, id);
    }
    const Ref<MinionAbility> minion =
        Spawn("049_MinionAbility", fmt::format("049_MinionAbility_{}", id), position)->GetComponent<MinionAbility>();
    minion->Initialize(MinionLevel);
    GetSlot(x, y)->AddAbility(minion);
    return minion;
}

// Adds a bare ground during play, without diamonds, stones or bombs. It is not entered in
// `allGrounds` here.
Ref<Ground> FieldAssistant::GetNewGround(int x, int y, Vec3 position)
{
    const Ref<Slot> slot = GetSlot(x, y);
    const Ref<Ground> ground = SpawnOn(slot, Constants::GROUND, "Ground")->GetComponent<Ground>();
    // SpawnOn has put the object at the cell's centre; this moves it to where it should appear,
    // while the cell stays its parent.
    ground->SetWorldPosition(position);
    slot->SetChip(ground->GetComponent<Chip>());
    ground->Initialize();
    return ground;
}

} // namespace Match3Engine
