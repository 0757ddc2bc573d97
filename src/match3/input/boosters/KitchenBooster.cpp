/*
 * Holds what the kitchen boosters share: the checks before a use, the props on the board, and the
 * accounting and clean-up after it. A tap passes `Admit`, the booster's own effect brings its
 * tool, `UseUp` settles the stock and disarms, and `Close` removes the tool. The game's selection
 * tells which booster is armed, while the active visitor tells who gets the taps, so both are
 * reset together.
 */
#include "match3/input/boosters/KitchenBooster.h"

#include "analytics/AppTrackerController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/covers/EmoteAbility.h"
#include "match3/input/ControlAssistant.h"
#include "match3/input/boosters/BoosterEffect.h"
#include "match3/input/handlers/DefaultHandlerVisitor.h"
#include "match3/input/handlers/LockInputHandlerVisitor.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr float AfterUseTime = 0.5f;

} // namespace

bool KitchenBooster::IsAnyArmed()
{
    using enum BoosterType;
    return std::ranges::any_of(std::array{WoodenSpoon, OvenMitten, PastryBag, CakeSpade},
                               [](BoosterType kind) { return GameController::Instance()->IsBoosterSelected(kind); });
}

bool KitchenBooster::IsLevelWon()
{
    return SessionAssistant::logic && SessionAssistant::logic->IsFinished();
}

void KitchenBooster::ReturnToNormalPlay()
{
    const auto control = ControlAssistant::main;
    // A lock is left in place; the last unlock brings the default handler back by itself.
    if (control && &control->Visitor() != &LockInputHandlerVisitor::GetInstance())
        control->SetVisitor(DefaultHandlerVisitor::GetInstance());
}

void KitchenBooster::Refuse()
{
    AudioAssistant::Shot("wrong_match");
}

// The tutorial's callback runs just for a cell that has passed all the checks; a refusal plays the
// sound and changes nothing.
bool KitchenBooster::Admit(Ref<Slot> slot, bool suitable, SlotCallback tutorial) const
{
    // A long line takes longer than the cooldown.
    if (CoolDown() || IsInUse() || !suitable) {
        Refuse();
        return false;
    }
    if (tutorial)
        tutorial(slot);
    return true;
}

bool KitchenBooster::CoolDown() const
{
    const auto entry = _coolDownList.find(type);
    // No entry means no wait. A cooldown of 2 seconds set at 10 lasts up to and including 12, in
    // unscaled time, so slowing or pausing the game doesn't stretch it.
    return entry != _coolDownList.end() && Time::UnscaledNow() <= entry->second;
}

void KitchenBooster::SetCoolDown(float coolDownSec)
{
    _coolDownList[type] = Time::UnscaledNow() + coolDownSec;
}

void KitchenBooster::RemoveEmote(Ref<Slot> slot)
{
    if (const auto emote = slot->GetAbility<EmoteAbility>())
        emote->DestroyEmote();
}

Ref<SceneObject> KitchenBooster::Bring(const std::string& item, Ref<Slot> host, Vec3 position)
{
    const Ref<SceneObject> object = ContentAssistant::main->GetItem(item, position);
    object->SetParent(host->Owner());
    return object;
}

Ref<BoosterEffect> KitchenBooster::BringTool(const std::string& item, Ref<Slot> host, Vec3 position)
{
    const auto tool = Bring(item, host, position)->GetComponent<BoosterEffect>();
    tool->PlaySkeletonAni();
    return tool;
}

void KitchenBooster::UseUp(const std::function<bool()>& action) const
{
    const auto game = GameController::Instance();
    SessionAssistant::CountEvent();
    // If the action fails nothing is charged or reported, yet the booster is still disarmed below.
    if (action()) {
        if (game->UseBooster(type)) {
            Match3AnalyiticsController::OnUseBooster(type);
            AppTrackerController::TrackerBoosterUseEvents(type);
        }
        SessionAssistant::logic->ProcessFirstMove();
    }
    // Deselected first, so that the button is refreshed from the new selection.
    game->DeselectBooster(type);
    HUDController::RefreshBoosterButton(type);
    ReturnToNormalPlay();
}

Routine KitchenBooster::Close(Ref<BoosterEffect> effect, float linger)
{
    co_await Seconds(AfterUseTime);
    // Another booster may have been armed during the wait, and its blur must stay.
    if (!IsAnyArmed())
        HUDController::Instance()->UnblurSlots();
    if (linger > 0)
        co_await Seconds(linger);
    // Has to run before the owner is destroyed. With the spade's linger of 2.5 this comes 0.5 +
    // 2.5 = 3 seconds after the call.
    effect->aniCallback("");
    Destroy(effect->Owner());
}

} // namespace Match3Engine
