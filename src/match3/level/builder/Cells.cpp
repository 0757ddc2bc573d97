/*
 * Turns the level's cell data into slots, then into the walls and portals that hang on them.
 * GenerateSlots has to run first, because the wall and portal passes attach their objects to the
 * slots it makes. Each generator creates and registers its objects in one pass and initialises
 * them in a later one, so that initialisation starts from a complete set.
 */
#include "match3/level/builder/Placing.h"

#include "engine/graphics/SpriteRenderer.h"
#include "match3/blockers/conveyors/Portal.h"
#include "match3/board/background/SlotRenderer.h"
#include "match3/board/cells/SlotGenerator.h"
#include "match3/elements/layers/BowTie.h"
#include "match3/elements/layers/Wall.h"

namespace Match3Engine {

using namespace Placing;

void FieldAssistant::GenerateSlots()
{
    slotFolder = SceneObject::Create("Slots", Owner());
    slots = {field->width, field->height};
    for (const auto& [x, y, cell, none] : CellsOf(*this)) {
        // Water and passable cells get a slot as well, though CreateSlot keeps them out of the
        // drawn list.
        field->slots(x, y) = cell.exists || cell.isWater || cell.isPassable;
        if (field->slots(x, y))
            CreateSlot(x, y, cell);
    }

    // The exchange clears the flag, so the board is redrawn once per request and not on later
    // calls.
    if (std::exchange(rebuildSlotRender, false)) {
        engine::Log("bot:: rebuilding slotRender");
        slotRenderer->Rebuild(slotList, field->width, field->height);
    }
    engine::Log("x ={}, y ={}", field->width, field->height);
    for (const Ref<Slot>& slot : allSlots)
        slot->Initialize();
    // Makes up for the offset CreateSlot subtracted: with YOffsets 0.5, a slot meant for height 2
    // is spawned at 1.5 and rises back to 2 here.
    slotFolder->SetLocalPosition({0, YOffsets, 0});
}

void FieldAssistant::CreateSlot(int x, int y, const CellData& cell)
{
    // The folder rises by `YOffsets` once it is full.
    const Vec3 position = PositionByXY(x, y) - Vec3(0, YOffsets, 0);
    const Ref<Slot> slot =
        Spawn(Constants::EMPTY_SLOT, fmt::format("Slot_{}x{}", x, y), position)->GetComponent<Slot>();
    slot->Owner()->SetParent(slotFolder);
    slot->x = x;
    slot->y = y;
    slot->HideSelection();
    slot->ShowCoord();
    slots(x, y) = slot;
    allSlots.push_back(slot);
    // These hold the lowest and highest index in use, not a size: a slot in column 6 turns {2, 5}
    // into {2, 6}.
    realFieldWidth = {std::min(realFieldWidth.x, x), std::max(realFieldWidth.y, x)};
    realFieldHeight = {std::min(realFieldHeight.x, y), std::max(realFieldHeight.y, y)};

    // Only cells in slotList reach the slot renderer's rebuild; the others remain working slots
    // with their sprite switched off.
    if (cell.exists && !cell.isWater)
        slotList.push_back({x, y});
    else
        slot->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);

    // The slot template brings a generator, which stays only on birth cells. It is removed here,
    // before GenerateSlots initialises the slot.
    const Ref<SlotGenerator> generator = slot->GetComponent<SlotGenerator>();
    if (cell.birth) {
        generator->isAuto = true;
        if (cell.gID > 0) {
            generator->GID = cell.gID;
            generator->GWeight = cell.gWt;
            generator->AddExtraChip(cell.gID, cell.gWt);
        }
        field->gSlots(x, y) = true;
    } else {
        engine::DestroyImmediately(generator);
    }

    if (cell.bowTie > 0)
        GetBowTie(x, y, cell.bowTie, 1);
}

Ref<BowTie> FieldAssistant::GetBowTie(int x, int y, int diff, int chiptype)
{
    const Ref<Slot> slot = GetSlot(x, y);
    const Ref<BowTie> bowTie = Place<BowTie>(slot, "BowTie", NameAt("BowTie", *slot));
    bowTie->Owner()->SetActive(false);
    slot->SetBowTie(bowTie);
    bowTie->Initialize(diff, chiptype);
    return bowTie;
}

// Handles right edges in the first round and top edges in the second. A wall belongs to the cell
// on its left or below it.
void FieldAssistant::GenerateWalls()
{
    std::vector<Ref<Wall>> walls;
    for (const bool onTop : {false, true}) {
        const Position step = onTop ? Position{0, 1} : Position{1, 0};
        Grid<bool>& grid = onTop ? field->wallsH : field->wallsV;
        for (const auto& [x, y, cell, slot] : CellsOf(*this)) {
            // Skips edges whose far side lies outside the grid. The second test also guarantees a
            // slot, since GenerateSlots makes one for every existing or water cell.
            if (!grid.Contains(x + step.x, y + step.y) || !(cell.exists || cell.isWater))
                continue;
            const CellData& beyond = fieldData->BoardCell(x + step.x, y + step.y);
            // Either neighbour may ask for the shared edge. If cell (2, 3) has wallRight and cell
            // (3, 3) has wallLeft, both requests fall on wallsV(2, 3) and give one wall.
            grid(x, y) = onTop ? cell.wallUpper || beyond.wallDown : cell.wallRight || beyond.wallLeft;
            if (!grid(x, y))
                continue;

            const Ref<Wall> wall = Place<Wall>(slot, Constants::WALL, NameAt(onTop ? "WallH" : "WallV", *slot));
            // Moves the wall from the slot's centre to its edge: with slotOffset 1 that is (0.5,
            // 0, 0) for a right wall and (0, 0.5, 0) for a top one.
            wall->Owner()->SetLocalPosition(Vec3(step.x, step.y, 0) * (slotOffset / 2));
            wall->Owner()->SetLocalAngle(onTop ? -90 : 0);
            wall->x = x;
            wall->y = y;
            wall->h = onTop;
            walls.push_back(wall);
        }
    }
    for (const Ref<Wall>& wall : walls)
        wall->Initialize();
}

void FieldAssistant::GeneratePortals()
{
    std::vector<Ref<Portal>> portals;
    for (const auto& [x, y, cell, slot] : CellsOf(*this)) {
        field->portals(x, y) = cell.portal;
        if (!slot || cell.portal == 0)
            continue;
        const Ref<Portal> portal = Place<Portal>(slot, Constants::PORTAL, NameAt("Portal", *slot));
        slot->SetPortal(portal);
        portal->id = cell.portal;
        portals.push_back(portal);
    }
    // Two portals belong together when their ids differ only in sign, such as 3 and -3. The id is
    // widened before it is negated, so even the lowest int has a valid opposite. A portal without
    // a partner gets no link, and all links are made before the first Initialize.
    for (const Ref<Portal>& portal : portals) {
        const auto partner =
            std::ranges::find(portals, -std::int64_t(portal->id), [](Ref<Portal> other) { return other->id; });
        if (partner != portals.end()) {
            portal->Connected = *partner;
            (*partner)->Connected = portal;
        }
    }
    for (const Ref<Portal>& portal : portals)
        portal->Initialize();
}

} // namespace Match3Engine
