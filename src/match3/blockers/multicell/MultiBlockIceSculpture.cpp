/*
 * Runs a block that loses a level per hit and turns into grass at the end. TryCrush lowers `level`
 * and starts Crush, which updates the art and, at 0, hands over to SplashIceGrass. That routine
 * waits for the session's leave, frees the block's cells, and grows grass first on them and then
 * on the ring around them. After each of the two steps ResetGrassTask raises the goal by the
 * number of newly covered cells. Collecting the block and destroying its owner come last.
 */
#include "match3/blockers/multicell/MultiBlockIceSculpture.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/layers/Grass.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UILevelProgressPanel.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/session/rules/MultiBlockPanelCollectingTask.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr int GrassLevel = 2;
// Offsets from the anchor: the block's own 2 by 2 cells, to the right and down.
constexpr std::array<Position, 4> splashAreaSelf{{{0, 0}, {1, 0}, {0, -1}, {1, -1}}};
// The 12 cells around those four: the 4 by 4 square from {-1, 1} to {2, -2} without its middle. A
// block of another size would need other tables.
constexpr std::array<Position, 12> splashArea{
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {-1, -1}, {2, 1}, {2, 0}, {2, -1}, {1, -2}, {0, -2}, {-1, -2}, {2, -2}}};

/// True when the cell had no grass, or only one that has been counted and is on its way out.
bool GrowGrass(const Slot& cell)
{
    // Has to be read before GetNewGrass, which may change what the cell holds.
    const bool bare = !cell.GetGrass() || cell.GetGrass()->level < 1;
    FieldAssistant::main->GetNewGrass(cell.x, cell.y, GrassLevel);
    return bare;
}

} // namespace

ENGINE_TYPE(MultiBlockIceSculpture, AreaBlock);

void MultiBlockIceSculpture::Describe(TypeBuilder<MultiBlockIceSculpture>& type)
{
    ENGINE_FIELDS(type, plate);
    ENGINE_REQUIRED(type, cornerSlots);
}

bool MultiBlockIceSculpture::ProcessMatchNear(int)
{
    if (IsFourSlotsAllCoveredByHoney() || WasHitThisEvent())
        return false;
    TryCrush();
    return true;
}

void MultiBlockIceSculpture::BombExplodeInForceTryCrush()
{
    if (!IsFourSlotsAllCoveredByHoney() && !WasHitByThisExplosion())
        TryCrush();
}

// Lowers the level before the routine starts, so Crush works with the new value throughout. Once
// the last hit has set `isDestroying`, later ones are not even noted.
void MultiBlockIceSculpture::TryCrush()
{
    if (isDestroying)
        return;
    NoteEventAndExplosion();
    if (level > 0) {
        --level;
        StartRoutine(Crush());
    }
}

Routine MultiBlockIceSculpture::Crush()
{
    isExploding = true;
    Shake();
    ElementKit::ShowEffect(*this, level > 0 ? "053_SculptureCrush_1" : "053_SculptureCrush_2");
    ElementKit::PlaySound("snowmancrush");
    SetLevelArea(level);
    HideLostPieces(cornerSlots);
    if (level > 0) {
        co_await Seconds(0.1f);
        isExploding = false;
        co_return;
    }
    ElementKit::PlaySound("snowmanboxcrush");
    isDestroying = true;
    co_await SplashIceGrass();
}

Routine MultiBlockIceSculpture::SplashIceGrass()
{
    ElementKit::PlaySound("IceCrush");
    ContentAssistant::main->GetItem("GrassCrush0", WorldPosition());
    co_await Until([] { return SessionAssistant::main->CanISplashWater(); });
    // The level is neither won nor lost before the grass has been counted.
    const BusyHold hold{Busy::processing};

    // Frees the block's own cells before anything grows there. `level` is 0 by now, so their field
    // numbers are cleared too.
    ResetBlockArea();
    int added = 0;
    for (const Position offset : splashAreaSelf)
        if (const Ref<Slot> cell = CellKit::CellAt(*slot, offset))
            added += GrowGrass(*cell);
    // The goal grows along with the grass, which may be cut again before the ring follows.
    ResetGrassTask(added);
    co_await Seconds(0.1f);

    added = 0;
    for (const Position offset : splashArea)
        if (const Ref<Slot> cell = CellKit::CellAt(*slot, offset); cell && !cell->GetObstacle() && !cell->GetBlock())
            added += GrowGrass(*cell);
    ResetGrassTask(added);
    co_await Seconds(0.03f);

    ThrowPlate();
    Destroy(Owner());
}

// Does not free the cells or destroy the owner; SplashIceGrass does both itself.
void MultiBlockIceSculpture::ThrowPlate()
{
    FieldAssistant::RemoveCachedItem(this);
    StartCollect();
}

void MultiBlockIceSculpture::StartCollect()
{
    ElementKit::Collect(*this, {.id = ChipType::MultiSlotIceSculpture, .upScale = 1, .simple = true, .childID = level});
}

// Adds grass to the goal, making a task with a need of 0 when there is none yet. A need of 5
// raised by 4 becomes 9, and with 3 collected the panel shows 6. Nothing happens without goal
// logic, without a HUD or when no grass was added.
void MultiBlockIceSculpture::ResetGrassTask(int grassadded)
{
    const Ref<CollectLevelLogic> logic = ElementKit::GoalLogic();
    if (!logic || !HUDController::Instance() || grassadded == 0)
        return;
    const Ref<UILevelProgressPanel> panel = HUDController::Instance()->ProgressPanel;
    TaskPtr task = logic->GetTask(ChipType::Grass);
    if (task) {
        Log("grass task 0 task != null");
        if (task->Complete()) {
            Log("grass task 1 task Complete");
            // A finished task is about to need more again, so its panel slot is reset before the
            // new amount is shown.
            panel->ResetSlot(ChipType::Grass);
        }
    } else {
        if (panel->GetSlot(ChipType::Grass))
            Log("grass task 3 task == null");
        task = std::make_shared<MultiBlockPanelCollectingTask>(ChipType::Grass, 0);
    }
    logic->AddTask(task);
    HUDController::AddSlotToCollectPanel(ChipType::Grass);
    task->SetNeed(task->Need() + grassadded);
    task->ResetTask();
    HUDController::SetCollectPanelSlotData(ChipType::Grass, task->Need() - task->Collected());
}

} // namespace Match3Engine
