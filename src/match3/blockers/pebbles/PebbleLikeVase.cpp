/*
 * Turns the vase's departure into new grass and a goal to clear it. Leave tells the grass below
 * about the hit, then awaits SplashIceGrass, which waits for the session's consent, lays grass
 * cell by cell under a hold and finally calls OpenGrassGoal. The goal comes last because it counts
 * the grass on the board.
 */
#include "match3/blockers/pebbles/PebbleLikeVase.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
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
/// Its own cell comes first.
constexpr std::array<Position, 9> splashArea{
    {{0, 0}, {1, 0}, {0, -1}, {1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {-1, -1}}};
} // namespace

ENGINE_TYPE(PebbleLikeVase, LevelledPebble);

Routine PebbleLikeVase::Leave(bool)
{
    TellGrass();
    co_await SplashIceGrass(chip->X(), chip->Y());
}

Routine PebbleLikeVase::SplashIceGrass(int x, int y)
{
    ElementKit::PlaySound("GrassCrush");
    ContentAssistant::main->GetItem("GrassCrush0", WorldPosition());
    co_await Until([] { return SessionAssistant::main->CanISplashWater(); });
    // Lasts to the end of the routine, so the session stays busy until the goal is open as well.
    const BusyHold hold{Busy::processing};
    FieldAssistant::RemoveCachedItem(this);

    for (const Position offset : splashArea) {
        // A vase at {4, 4} with offset {1, -1} reaches {5, 3}.
        const Ref<Slot> cell = FieldAssistant::main->GetSlot(Position{x, y} + offset);
        // A neighbour with an obstacle or block is passed over, but the vase's own cell is exempt
        // from that test.
        if (!cell || (offset != Position{} && (cell->GetObstacle() || cell->GetBlock())))
            continue;
        FieldAssistant::main->GetNewGrass(cell->x, cell->y, 1, true);
        co_await Seconds(0.01f);
    }
    co_await Seconds(0.03f);
    OpenGrassGoal();
}

void PebbleLikeVase::OpenGrassGoal()
{
    // Without a collecting logic or a HUD the grass stays, but no goal is opened for it.
    const Ref<CollectLevelLogic> logic = ElementKit::GoalLogic();
    if (!logic || !HUDController::Instance())
        return;
    // Counts older grass too, one for each piece whatever its level: 3 old and 9 new pieces make
    // 12.
    const int need = static_cast<int>(std::ranges::count_if(FieldAssistant::GetCachedItems<Grass>(),
                                                            [](Ref<Grass> grass) { return grass->level >= 1; }));

    TaskPtr task = logic->GetTask(ChipType::GrassPurple);
    if (task) {
        Log("0 task != null");
        if (task->Complete()) {
            Log("1 task Complete");
            HUDController::Instance()->ProgressPanel->ResetSlot(ChipType::GrassPurple);
        }
    } else {
        task = std::make_shared<MultiBlockPanelCollectingTask>(ChipType::GrassPurple, need);
    }
    logic->AddTask(task);
    HUDController::AddSlotToCollectPanel(ChipType::GrassPurple);
    // Progress restarts at 0 because need covers just the grass that is there now.
    task->SetCollected(0);
    task->SetNeed(need);
    task->ResetTask();
    HUDController::SetCollectPanelSlotData(ChipType::GrassPurple, need);
}

} // namespace Match3Engine
