/*
 * Takes a goal item through pop-up, take-off and flight to its panel slot, then counts its
 * arrival. `CollectInto` runs these stages in order on one copy: `PopUp` and `Fly` return how long
 * their animation needs, while `TakeOff` does its own waiting. The chip id and the components on
 * the copy choose the animation. Score items leave this path at the start, fly to the score label
 * and change no goal counts.
 */
#include "match3/session/rules/PanelCollectingTask.h"

#include "core/InvokeHelper.h"
#include "core/RandFuncs.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "match3/blockers/unicorns/Unicorn.h"
#include "match3/blockers/unicorns/UnicornTargetBox.h"
#include "match3/elements/covers/MinionAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/CollectingItemTool.h"
#include "match3/screens/hud/CollectingItemToolSkeleton.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr float BottlePopUpSeconds = 0.8f;
constexpr float CreatureScale = 2;
constexpr float CreatureHoverSeconds = 0.67f;
constexpr float UnicornJumpSeconds = 0.6f;
constexpr int UnicornJumpOutAnimation = 5;

} // namespace

Routine PanelCollectingTask::CollectInto(PanelSlot slot, CollectItemData data)
{
    if (data.id == ChipType::Score) {
        // `InvokeHelper` runs this routine instead of the task, though the task still waits for it
        // to end.
        co_await InvokeHelper::Instance()->StartRoutine(ScoreBubbleCollect(data));
        co_return;
    }
    ++_collectedWithoutFly;
    if (!data.simple) {
        // An item without a mould name is copied from its chip instead.
        const auto copy = data.mouldName.empty() ? CollectLevelLogic::GetCopyChipAsPrefab(data) : MakeCopy(data);
        DrawOverPanel(copy);
        copy->SetTag("Tiles");
        co_await Seconds(PopUp(copy, data));
        co_await TakeOff(copy, data.id);
        co_await Land(copy, slot, Fly(copy, slot->GetPos(), data));
    }
    CountArrival();
}

float PanelCollectingTask::PopUp(Ref<SceneObject> copy, const CollectItemData& data)
{
    if (const auto tool = copy->GetComponent<CollectingItemTool>()) {
        // The number only grows: the first such copy gets 101, the next 102, so no two share an
        // order.
        tool->setLayerOrder(++orderid);
        return tool->PopupFromSlots();
    }
    if (const auto tool = copy->GetComponent<CollectingItemToolSkeleton>())
        return tool->PopupFromSlots(data.childID);
    return data.id == ChipType::ColorBottle ? BottlePopUpSeconds : 0;
}

// Unicorns, lizards and minion balls make a move of their own before flying; other ids pass
// through without a wait.
Routine PanelCollectingTask::TakeOff(Ref<SceneObject> copy, int id)
{
    if (id == ChipType::Unicorn) {
        for (const auto& box : FieldAssistant::GetCachedItems<UnicornTargetBox>())
            box->PlaySkeletonAnim();
        if (const auto unicorn = copy->GetComponent<Unicorn>())
            unicorn->PlayAnim(UnicornJumpOutAnimation);
        AudioAssistant::Shot("rabitjumpout");
        co_await Seconds(UnicornJumpSeconds);
    } else if (id == ChipType::Lizard || id == ChipType::MinionBall) {
        if (const auto minion = copy->GetComponent<MinionAbility>())
            minion->Attack();
        Rise(copy, CreatureScale);
        co_await Seconds(CreatureHoverSeconds);
    }
}

// The order of the tests matters: lizards, unicorns and minion balls keep their own flights even
// if the copy has a `CollectingItemTool`. A `ToyDuckBox` with that tool takes the general flight
// at the end.
float PanelCollectingTask::Fly(Ref<SceneObject> copy, Vec3 target, const CollectItemData& data)
{
    const auto animations = AnimationAssistant::main;
    if (data.id == ChipType::Lizard) {
        const auto tool = copy->GetComponent<CollectingItemToolSkeleton>();
        return animations->CollectChipFlyToWithScale(copy, target, tool ? tool->ArtSkeleton->Owner() : nullptr, 1);
    }
    if (data.id == ChipType::Unicorn)
        return animations->CollectUnicornFlyTo(copy, target, data.punchDir, UpScaleOf(data));
    if (data.id == ChipType::MinionBall)
        return animations->CollectChipFlyToWithScale(copy, target, nullptr, 1);
    if (data.id != ChipType::ToyDuckBox && copy->GetComponent<CollectingItemTool>())
        return animations->FlyToSimpleBezierPath(copy, target);
    return animations->CollectChipFlyTo(copy, target, data.punchDir, UpScaleOf(data));
}

// Flies the item itself, not a copy. With no label, or for a simple item, it returns early and
// neither sets the score nor destroys the item.
Routine PanelCollectingTask::ScoreBubbleCollect(CollectItemData data)
{
    Log("collect score 2");
    const auto label = HUDController::GetScoreLabelTans();
    if (!label)
        co_return;
    Log("collect score 3");
    if (data.simple)
        co_return;
    Log("collect score 4");
    const Vec3 punch = PunchOf(data, [] { return RandFuncs::RndRange(-20, 20); }) * PunchStrength;
    co_await Seconds(
        AnimationAssistant::main->CollectChipFlyTo(data.item, label->WorldPosition(), punch, UpScaleOf(data)));
    // For score items `childID` carries the number to show, which is set once the flight time is
    // over.
    HUDController::SetScoreNum(data.childID);
    Destroy(data.item, 0.2f);
}

} // namespace Match3Engine
