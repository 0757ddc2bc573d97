/*
 * Brings a collected item to its goal's slot on the panel. DoCollectAction finds the slot by
 * target id and hands over to the subclass's CollectInto, which puts its flight together from the
 * static helpers here. A helper either waits by itself or returns the seconds that its caller must
 * wait.
 */
#include "match3/session/rules/GoalPanelTask.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/AudioAssistant.h"

using namespace engine;

namespace Match3Engine {

Routine GoalPanelTask::DoCollectAction(CollectItemData data)
{
    if (const PanelSlot slot = HUDController::GetCollectPanelSlotInfo(TargetId()))
        co_await CollectInto(slot, data);
    else
        Log("Panel have not slot for chip {0}", TargetId());
}

Routine GoalPanelTask::Land(Ref<SceneObject> flying, PanelSlot slot, float flight)
{
    co_await Seconds(flight);
    // The slot may have gone during the flight, so it is tested after the wait; the flying copy is
    // destroyed either way.
    if (slot) {
        SessionAssistant::ShowEffect(Constants::COLLECT_ITEM_ON_TARGET_EFFECT, slot->GetPos());
        slot->PlaySlotHittedAnimation();
    }
    Destroy(flying);
}

Ref<SceneObject> GoalPanelTask::MakeCopy(const CollectItemData& data)
{
    return ContentAssistant::main->GetItem(data.mouldName, data.bornPos);
}

void GoalPanelTask::DrawOverPanel(Ref<SceneObject> copy)
{
    // Inactive children are included, so parts switched on later are drawn on the same layer.
    for (const auto& renderer : copy->GetComponentsInChildren<Renderer>(Inactive::Include))
        renderer->SetSortingLayer("UI");
}

float GoalPanelTask::Rise(Ref<SceneObject> copy, float scale)
{
    constexpr float height = 2;
    constexpr float seconds = 0.37f;
    Tweens::MoveY(copy, copy->WorldPosition().y + height, seconds);
    Tweens::Scale(copy, scale, seconds);
    return seconds;
}

Routine GoalPanelTask::PlayClip(Ref<SceneObject> object, std::string clip)
{
    const auto player = object->GetComponentInChildren<ClipPlayer>();
    // Without a player there is nothing to wait for, and the caller's flight goes straight on.
    if (!player)
        co_return;
    player->Play(clip);
    // The player is tested at each poll, so the wait also ends if the object is destroyed in
    // mid-clip.
    co_await While([player, clip] { return player && player->IsPlaying(clip); });
}

Routine GoalPanelTask::Unearth(Ref<SceneObject> object, std::string clip)
{
    // This move is not awaited: it runs beside the clip, and the clip alone decides when the
    // routine ends.
    Tweens::Move(object, object->WorldPosition() + Vec3(0.25f, 0.3f, 0), 0.25f);
    co_await PlayClip(object, clip);
}

Routine GoalPanelTask::FlyAsKeepsake(Ref<SceneObject> copy, PanelSlot slot, float riseScale, float endScale)
{
    co_await Seconds(Rise(copy, riseScale));
    co_await PlayClip(copy, "NuggetCrushV");
    AudioAssistant::Shot("papercranefly");
    co_await Land(copy, slot, AnimationAssistant::main->CollectNuggetFlyTo(copy, slot->GetPos(), Vec3(0), 1, endScale));
}

} // namespace Match3Engine
