/*
 * Turns the name of a HUD part, goal or window button into one point for a tutorial step. Each
 * call asks the live interface again, so the point follows the current layout and nothing is
 * remembered. UI elements give the centre of their rectangle, while goals and energy slots are
 * looked up by number and may be missing. A failed lookup is logged and still yields a point, so
 * the step can go on.
 */
#include "match3/tutorial/data/FUESearchItemStepData.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/screens/hud/EnergyBar.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/screens/hud/UILevelProgressPanel.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace Match3Engine {
namespace {

Vec2 CenterOf(Ref<Component> element)
{
    // An element's origin need not be its middle. If its local rectangle runs from 0 to 100 in x,
    // the centre is at 50, and only then is it converted to the world.
    const Ref<SceneObject> object = element->Owner();
    return Vec2(object->LocalToWorld(Vec3(RectTransform::Of(object).LocalRect().Center(), 0)));
}

Vec2 GoalPoint(std::optional<Vec3> position, std::string_view kind, int id)
{
    // `kind` and `id` serve the message alone; a missing position becomes (0, 0).
    if (!position)
        LogError("{} {} {} {}.GetPosition() of id: {}", EnumName(LevelLoadController::Match3Type),
                 LevelLoadController::LevelKey, LevelLoadController::GetCurrentLevelNum(), kind, id);
    return Vec2(position.value_or(Vec3(0)));
}

} // namespace

ENGINE_TYPE(FUESearchItemStepData, FUEWithAdditionalItemsStepData);
ENGINE_TYPE(FUESearchBoosterPanelStepData, FUESearchItemStepData);
ENGINE_TYPE(FUESearchEnergyBarStepData, FUESearchItemStepData);
ENGINE_TYPE(FUESearchMovesCountStepData, FUESearchItemStepData);
ENGINE_TYPE(FUESearchRandomBoosterData, FUESearchItemStepData);
ENGINE_TYPE(FUESearchSkillBarData, FUESearchItemStepData);
ENGINE_TYPE(FUESearchSlotItemStepData, FUESearchItemStepData);
ENGINE_TYPE(FUESearchTaskPanelData, FUESearchItemStepData);
ENGINE_TYPE(FUESearchTaskPanelStepData, FUESearchItemStepData);
ENGINE_TYPE(FUERefillMovesStepData, FUESearchItemStepData);

Vec2 FUESearchBoosterPanelStepData::GetPosition() const
{
    // The HUD and its panel must already exist, since nothing on this path is tested for null. The
    // same holds for the energy bar and the moves counter below.
    return CenterOf(HUDController::Instance()->BottomBusterPanelTrans->TargetElement);
}

Vec2 FUESearchEnergyBarStepData::GetPosition() const
{
    return CenterOf(HUDController::Instance()->SkillEnergyBar->rainbow);
}

Vec2 FUESearchMovesCountStepData::GetPosition() const
{
    return CenterOf(HUDController::Instance()->ProgressPanel->MovesCountLabel);
}

void FUESearchSkillBarData::Describe(TypeBuilder<FUESearchSkillBarData>& type)
{
    ENGINE_FIELDS(type, skillCollectChipType);
}

Vec2 FUESearchSkillBarData::GetPosition() const
{
    // The slot exists only for a chip type that the bar shows; another type logs an error and
    // gives (0, 0).
    if (const auto slot = HUDController::GetSkillEnergyCollectPanelSlotInfo(skillCollectChipType))
        return Vec2(slot->GetPos());
    LogError("wrong transfrom value");
    return Vec2(0);
}

void FUESearchSlotItemStepData::Describe(TypeBuilder<FUESearchSlotItemStepData>& type)
{
    ENGINE_FIELDS(type, slotPosition);
}

void FUESearchTaskPanelData::Describe(TypeBuilder<FUESearchTaskPanelData>& type)
{
    ENGINE_FIELDS(type, id);
}

Vec2 FUESearchTaskPanelData::GetPosition() const
{
    // The panel is found without `id`, which only helps to identify the step in the log.
    return GoalPoint(HUDController::CollectPanelSlotPos(), "FUESearchTaskPanelData", id);
}

void FUESearchTaskPanelStepData::Describe(TypeBuilder<FUESearchTaskPanelStepData>& type)
{
    ENGINE_FIELDS(type, id);
}

Vec2 FUESearchTaskPanelStepData::GetPosition() const
{
    if (const std::optional<Vec3> goal = HUDController::GetCollectPanelSlotPos(id))
        return Vec2(*goal);
    // Rather than at the middle of the screen, the step points at the panel of the goals that the level has.
    LogWarning("A lesson's goal step names the goal {}, which the level lacks; it points at the panel of goals", id);
    // If the panel has no position either, GoalPoint logs an error and answers (0, 0).
    return GoalPoint(HUDController::CollectPanelSlotPos(), "FUESearchTaskPanelStepData", id);
}

Vec2 FUERefillMovesStepData::GetPosition() const
{
    // The window is used as soon as it is fetched, so this may be called only while "OutOfMoves"
    // can be had.
    return Vec2(UIMainController::Instance()
                    ->GetWindow<UIOutOfMovesWindow>("OutOfMoves")
                    ->PlayButtonTransform->WorldPosition());
}

} // namespace Match3Engine
