// The powerups that fly onto the board: those the level starts with, the chef's gift, and the one a video has won.
#include "match3/session/SessionAssistant.h"

#include "analytics/AppTrackerController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "audio/AudioManager.h"
#include "core/RandFuncs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "events/chefgift/ChefGiftAnimation.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/boosters/FreeBoosterObj.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UILevelProgressPanel.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/flights/SimpleBezierPath.h"
#include "social/Achievements.h"

using namespace engine;

namespace Match3Engine {
namespace {

using Session = SessionAssistant;

// Passed to the CanIMatch wait before each chosen powerup sets off.
constexpr float StillTime = 1;
// How long the icon stays over the new powerup before it is destroyed; also added to the flight
// time of extra moves.
constexpr float LandingTime = 0.1f;
constexpr float IconStartScale = 4;
// Caps the winning streak. A gift of level n brings the first n + 1 entries of the table, so level
// 3 already brings all four.
constexpr int HighestGift = 3;
constexpr int AnyColor = -1;
constexpr char FlightSound[] = "boosterfallin";

// One row of the table that drives every delivery. The flags are pointers to members, so one loop
// can read and clear the session's own flag for each kind.
struct StartPowerup {
    BoosterType booster;
    /// None for the rainbow.
    std::optional<BombType> bomb;
    // Handed to AddPowerup, so it plays no part for the rainbow.
    int radius;
    FreeBoosterObj::Picture picture;
    // Shared by the player's choice and the chef's gift, which is why the two deliveries must run
    // one after the other, each clearing the flags it has used.
    bool Session::* fromTask;
    // Null for a kind that the video slot does not bring; test it before use.
    bool Session::* fromSlot;
};

/// In the order in which they are placed.
constexpr std::array<StartPowerup, 4> Powerups{{
    {BoosterType::Bomb_H, BombType::Bomb_H, 0, FreeBoosterObj::LineBomb, &Session::Bomb_HSelectedFromTask,
     &Session::Bomb_HSelectedFromBoosterSlot},
    {BoosterType::Bomb_Square, BombType::Bomb_Square, 3, FreeBoosterObj::SquareBomb,
     &Session::Bomb_SquareSelectedFromTask, &Session::Bomb_SquareSelectedFromBoosterSlot},
    {BoosterType::Bomb_Rainbow,
     {},
     0,
     FreeBoosterObj::Rainbow,
     &Session::Rainbow_SelectedFromTask,
     &Session::Rainbow_SelectedFromBoosterSlot},
    {BoosterType::Bomb_FishFly, BombType::Bomb_FishFly, 0, FreeBoosterObj::FishFly,
     &Session::Bomb_FishFlySelectedFromTask, nullptr},
}};

/// The cells whose chips may give way to a powerup. Each is drawn once. The board may change while a powerup is on its
/// way (a kitchen booster, a cascade), so the cells are looked at afresh at every draw, and a drawn cell is checked
/// again before it is used. While nothing changes, the draws are those of one list that loses each drawn cell.
class TargetSlots {
public:
    // Asked of a fresh object, this tells whether the board has any suitable cell at all.
    bool IsEmpty() const { return Free().empty(); }

    /// None when all are taken.
    Ref<Slot> Draw()
    {
        const std::vector<Ref<Slot>> slots = Free();
        if (slots.empty())
            return nullptr;
        // The size itself is passed as the upper bound, so the index relies on RndRange leaving
        // that bound out.
        const Ref<Slot> slot = slots[RandFuncs::RndRange(0, static_cast<int>(slots.size()))];
        // Remembered even if the cell is later turned down, so two powerups cannot aim at one
        // cell.
        drawn.push_back(slot);
        return slot;
    }

    /// The drawn cell while it still suits, else another one; none when no cell is left.
    Ref<Slot> Keep(Ref<Slot> slot)
    {
        // Each pass draws a cell that was not drawn before, so the loop ends at the latest when
        // Free has nothing left. A null slot passes straight through.
        while (slot && !Suits(slot))
            slot = Draw();
        return slot;
    }

private:
    /// A plain chip at rest that the level lets go.
    static bool Suits(Ref<Slot> slot)
    {
        // Must stay first: it answers false for a missing slot or an empty cell, so the chip can
        // be dereferenced below.
        if (!Session::CanReplaceChip(slot, true, false))
            return false;
        const Chip& chip = *slot->GetChip();
        const bool leaving = chip.destroing || chip.IsDelayDestroying || chip.swapping || chip.swappingAnim;
        // Chips that the level collects, or does not let go, are spared, and so are those that
        // already carry a powerup or a bonus.
        return !leaving && chip.powerup == Chip::PowerupType::None && chip.bonus == Chip::BonusType::None &&
               Session::logic->CanReplaceItem(chip.id) && !Session::logic->CollectionItem(chip.id);
    }

    std::vector<Ref<Slot>> Free() const
    {
        return FieldAssistant::main->GetSlots(
            [this](Ref<Slot> slot) { return Suits(slot) && std::ranges::find(drawn, slot) == drawn.end(); });
    }

    // Holds cells that took a powerup as well as those turned down. It lasts for one delivery, as
    // each routine makes its own TargetSlots.
    std::vector<Ref<Slot>> drawn;
};

/// It leaves with the board, should the level be left during its flight.
Ref<FreeBoosterObj> MakeIcon(const StartPowerup& kind, Vec3 position, float scale)
{
    const auto icon = ContentAssistant::main->GetItem<FreeBoosterObj>("002FreeBoosterBombShow_Trail", position);
    icon->SetData(kind.picture);
    icon->Owner()->SetParent(FieldAssistant::main->slotFolder);
    // A local scale is relative to the parent, so it is set after the parent.
    icon->Owner()->SetLocalScale(Vec3(scale));
    return icon;
}

// Both the starting point of the chosen powerups and the goal of the extra moves.
Ref<SceneObject> MovesLabel()
{
    return HUDController::Instance()->ProgressPanel->MovesCountLabel->Owner();
}

/// Starts the icon's flight to a cell, and gives its duration.
using Flight = std::function<float(Ref<SceneObject> icon, Ref<SceneObject> slot)>;

/// Flies the icon to the cell and turns the cell's chip into the powerup. Should the cell no longer suit when the icon
/// arrives, the icon flies on to another; `slot` ends at the cell that took the powerup, or none when no cell was
/// left. The powerup takes the colour of the chip that it replaces, unless `anyColor`.
Routine Land(StartPowerup kind, Ref<FreeBoosterObj> icon, TargetSlots& targets, Ref<Slot>& slot, bool anyColor,
             Flight flight)
{
    // `targets` and `slot` are references used across the waits, so the caller must keep both
    // alive and await this routine to its end, as its three callers do.
    PlayUiSound(FlightSound);
    while (slot) {
        // A repeated flight sets off from where the icon is now. If cell A no longer suits on
        // arrival and Keep offers B, the icon flies from A to B, and B is checked in its turn on
        // arrival.
        co_await Seconds(flight(icon->Owner(), slot->Owner()));
        const Ref<Slot> kept = targets.Keep(slot);
        if (kept == slot)
            break;
        slot = kept;
    }
    // No cell was left. The icon has to go here, and the null `slot` tells the caller that nothing
    // was placed.
    if (!slot) {
        Destroy(icon->Owner());
        co_return;
    }
    const Ref<Chip> chip = slot->GetChip();
    // The colour is read before the chip is hidden and replaced.
    const int color = anyColor ? AnyColor : chip->id;
    Session::ShowEffect("001FreeBoosterBombShow", slot->WorldPosition());
    chip->HideChip();
    // A kind without a bomb type is the rainbow, which is made by its own call and takes neither
    // colour nor radius.
    if (kind.bomb)
        FieldAssistant::main->AddPowerup(slot->x, slot->y, kind.radius, *kind.bomb, color, 0, 0, false, true, false);
    else
        FieldAssistant::main->GetNewRainbow(slot->x, slot->y, slot->WorldPosition());
    co_await Seconds(LandingTime);
    Destroy(icon->Owner());
}

// Fits the animation to the Flight signature; Land waits for as long as the returned duration
// says.
float FlyFromMoves(Ref<SceneObject> icon, Ref<SceneObject> slot)
{
    return AnimationAssistant::main->FreeBoosterFlyToSlotFromMoves(icon, slot);
}

float FlyFromCover(Ref<SceneObject> icon, Ref<SceneObject> slot)
{
    return ChefGiftAnimation::BombsInDishCoverFlyToSlot(icon, slot);
}

/// Only a booster that was chosen from the stock, and placed, is paid for.
void SettleChoice(BoosterType booster, bool placed)
{
    const auto game = GameController::Instance();
    // A booster with unlimited use keeps its selection and costs nothing. A Bomb_H that found no
    // cell stays selected too.
    if (game->GetIsBoosterInfinite(booster) || (!placed && booster == BoosterType::Bomb_H))
        return;
    // Must be read before DeselectBooster, which ends the selection that it asks about.
    const bool fromStock = game->IsBoosterSelected(booster) && !game->IsBoosterFree(booster);
    game->DeselectBooster(booster);
    // The order of the tests matters: UseBooster runs only for a placed booster from the stock,
    // and the use is reported only if that call succeeds.
    if (placed && fromStock && game->UseBooster(booster))
        Match3AnalyiticsController::OnUseBooster(booster);
}

/// A gift counts as a use for a player who owns the kind, and leaves the stock as it is.
void SettleGift(BoosterType booster, bool placed)
{
    const auto game = GameController::Instance();
    // Bomb_Square is not treated as timed here, even while its use is unlimited, so it goes on to
    // be deselected and perhaps reported.
    const bool timed = booster != BoosterType::Bomb_Square && game->GetIsBoosterInfinite(booster);
    if (timed || (!placed && booster == BoosterType::Bomb_H))
        return;
    game->DeselectBooster(booster);
    // Only reads the count; unlike SettleChoice, nothing here calls UseBooster.
    if (game->GetBoosterCount(booster) > 0)
        Match3AnalyiticsController::OnUseBooster(booster);
}

/// Hands the board to the player for the moves that the level wants made before its boosters arrive.
Routine LetPlayerOpen(Ref<Session> session)
{
    const auto& balance = LevelLoadController::currLevelBalance;
    // Without a balance, or with a step count that is missing, zero or negative, the boosters come
    // at once and the input lock stays as it was.
    if (!balance || balance->boosterInStep.value_or(0) <= 0)
        co_return;
    HUDController::ShowSettingsPanel();
    ControlAssistant::UnlockAllInput();
    session->enableThreeCoroutines();
    co_await session->WaitForStep();
    // Nothing is brought to a level that has ended meanwhile.
    co_await Until([session] {
        // Checked together with the board being at rest, so a level that ends during the last
        // cascade does not slip through.
        const bool goesOn = Session::MovesCount() > 0 && !Session::logic->IsComplete();
        return goesOn && session->CanIFinish() && !ControlAssistant::IsLocked();
    });
    // Restores the lock that SetBoostersCoroutine had taken, since the delivery that follows
    // expects the player to be shut out.
    ControlAssistant::LockInput(false);
}

} // namespace

Routine SessionAssistant::SetBoostersCoroutine(Ref<LevelLogic>)
{
    const auto game = GameController::Instance();
    if (!game) {
        Log("0924.22 sth wrong");
        co_return;
    }
    // Unlimited boosters are brought without being selected, while the tracking below reports
    // selected ones only.
    for (const StartPowerup& kind : Powerups)
        this->*kind.fromTask = game->IsBoosterSelected(kind.booster) || game->GetIsBoosterInfinite(kind.booster);
    // Has to run before the deliveries, as SettleChoice deselects boosters on the way.
    for (const BoosterType booster :
         {BoosterType::Bomb_Square, BoosterType::Bomb_Rainbow, BoosterType::Bomb_H, BoosterType::Bomb_FishFly})
        if (game->IsBoosterSelected(booster))
            AppTrackerController::TrackerBombUseEvents(booster);

    ControlAssistant::LockInput(false);
    co_await ReplaceChipsToPowerups();
    // Comes second because it sets the same flags again for the gift; the first delivery has
    // cleared them by now.
    co_await ChefGiftReplaceChipsToPowerups();
    HUDController::ShowSettingsPanel();
    ControlAssistant::UnlockAllInput();
    enableThreeCoroutines();
    // Set last, since both deliveries clear it when they start. The video prize waits for it, so
    // it cannot overlap with them.
    TimedBoosterDone = true;
}

Routine SessionAssistant::ReplaceChipsToPowerups()
{
    TimedBoosterDone = false;
    co_await LetPlayerOpen(this);
    co_await Until([] { return FieldCamera::Instance()->IsFieldShown(); });
    co_await Until([this] { return CanIFinish(); });
    Log("timed:: 开局道具部署");
    // Lasts until the routine ends, so matching stays marked as busy through all the waits and
    // flights below.
    const BusyHold hold{Busy::matching};
    TargetSlots targets;
    for (const StartPowerup& kind : Powerups) {
        if (!(this->*kind.fromTask))
            continue;
        // Drawn before the wait, so the choice may be out of date afterwards; Keep then confirms
        // the cell or finds another.
        Ref<Slot> slot = targets.Draw();
        if (slot) {
            co_await WaitFor(&Session::CanIMatch, StillTime);
            slot = targets.Keep(slot);
        }
        if (slot) {
            // Only x and y of the label are used; the icon starts at depth 0.
            const auto icon = MakeIcon(kind, Vec3(Vec2(MovesLabel()->WorldPosition()), 0), IconStartScale);
            co_await Land(kind, icon, targets, slot, false, FlyFromMoves);
        }
        // Runs even when no cell was found, so that the selection is settled either way.
        SettleChoice(kind.booster, static_cast<bool>(slot));
        this->*kind.fromTask = false;
    }
    Log("0924.22 ReplaceChipsToPowerups() 4 玩家选择道具部署结束");
}

Routine SessionAssistant::ChefGiftReplaceChipsToPowerups()
{
    const auto game = GameController::Instance();
    // A streak of 5 gives level 3; a streak of 0 brings no gift.
    const int level = std::min(game->GetWinningStreakValue(), HighestGift);
    // The last test keeps the dish from flying in when no chip could give way to a powerup.
    if (level <= 0 || game->GetMaxMatch3Level() <= game->GameSettings()->ChefsGiftOpenLevel || TargetSlots().IsEmpty())
        co_return;

    // Made before the dish comes in, because the same icons are handed to the animation and later
    // to the delivery.
    const GiftIcons icons = GiftSetData(level);
    ChefGiftAnimation::SetData(icons, level);
    co_await Seconds(ChefGiftAnimation::DishCoverFlyin(level));
    PlayUiSound("cupidopen");
    co_await Seconds(ChefGiftAnimation::DishCoverOpenClose(3, -1.5f, 60, level + ChefGiftAnimation::Lid));
    co_await ChefGiftReplaceChipsToPowerups(icons, level);
    PlayUiSound("cupidclose");
    co_await Seconds(ChefGiftAnimation::DishCoverOpenClose(0.9f, 0.17f, 0, ChefGiftAnimation::Lid));
    // The result is not waited for, so play can go on while the dish leaves.
    ChefGiftAnimation::DishCoverFlyOut(level);
}

SessionAssistant::GiftIcons SessionAssistant::GiftSetData(int level)
{
    constexpr float FishScale = 0.8f;
    GiftIcons icons;
    // Level 1 gives two icons, level 2 three, and any other level fills the array. This must agree
    // with the flags that the delivery sets, since it takes icons by the same index.
    const size_t count = level == 1 || level == 2 ? level + 1 : icons.size();
    for (size_t i = 0; i < count; ++i)
        icons[i] = MakeIcon(Powerups[i], Booster.at(i)->WorldPosition(),
                            Powerups[i].booster == BoosterType::Bomb_FishFly ? FishScale : 1);
    return icons;
}

Routine SessionAssistant::ChefGiftReplaceChipsToPowerups(GiftIcons bombsObjsb, int level)
{
    TimedBoosterDone = false;
    co_await Until([this] { return CanIFinish(); });
    if (level == 0)
        co_return;
    // Level 1 sets the first two flags and clears the other two; level 3 sets all four. That
    // matches the icons that GiftSetData made, so a kind with its flag set has its icon.
    if (level > 0 && level <= HighestGift)
        for (int i = 0; i < std::ssize(Powerups); ++i)
            this->*Powerups[i].fromTask = i <= level;

    Log("timed:: 大厨的礼物部署");
    const BusyHold hold{Busy::matching};
    TargetSlots targets;
    for (size_t i = 0; i < Powerups.size(); ++i) {
        const StartPowerup& kind = Powerups[i];
        const Ref<FreeBoosterObj> icon = bombsObjsb[i];
        if (!(this->*kind.fromTask))
            continue;
        Ref<Slot> slot = targets.Draw();
        if (slot) {
            // Only Bomb_H takes the colour of the chip it replaces; the others are passed
            // AnyColor.
            co_await Land(kind, icon, targets, slot, kind.booster != BoosterType::Bomb_H, FlyFromCover);
        } else {
            // Land destroys the icon itself, but it did not run here.
            Destroy(icon->Owner());
        }
        SettleGift(kind.booster, static_cast<bool>(slot));
        this->*kind.fromTask = false;
    }
    Log("大厨的礼物道具部署结束");
}

Routine SessionAssistant::SetBoostersCoroutineFromMatch3SceneWatchAdSlot(Ref<LevelLogic>)
{
    Log("0924.22 SetBoostersCoroutineFromMatch3SceneWatchAdSlot() --ready check: 0 ");
    // Waits for the powerups of the level's start, so that the two deliveries do not compete for
    // cells and the input lock.
    co_await Until([this] { return TimedBoosterDone; });
    Log("0924.22 SetBoostersCoroutineFromMatch3SceneWatchAdSlot() --ready check: 1 ");
    const auto game = GameController::Instance();
    if (!game) {
        Log("0906.22 sth wrong");
        co_return;
    }
    // The fish has no flag for this slot, and writing through a null member pointer would be
    // undefined.
    for (const StartPowerup& kind : Powerups)
        if (kind.fromSlot)
            this->*kind.fromSlot = game->IsBoosterSelected(kind.booster);
    ExtraMovesSelected3 = game->IsBoosterSelected(BoosterType::BonusMoves3);
    ExtraMovesSelected2 = game->IsBoosterSelected(BoosterType::BonusMoves2);
    // Started on its own and not awaited, so this routine ends while the prize is still on its
    // way.
    StartOnBoard(ReplaceChipsToPowerupsFromWatchAdSlot());
}

Routine SessionAssistant::ReplaceChipsToPowerupsFromWatchAdSlot()
{
    Log("0924.22 ReplaceChipsToPowerupsFromWatchAdSlot() --ready check: 1 ");
    ControlAssistant::LockInput(false);
    co_await Until([this] { return CanIFinish(); });
    Log("0924.22 ReplaceChipsToPowerupsFromWatchAdSlot() --ready check: 2 ");
    ControlAssistant::LockInput(false);
    Log("timed:: 提示 --  三消界面看广告 随机道具");
    // Not const, unlike in the other deliveries, because it is released by hand before the input
    // is unlocked.
    BusyHold hold{Busy::matching};
    if (freeboserObj)
        co_await DeliverVideoPrize();
    // Asked again after the delivery: Land destroys the icon that it flew, but the way of the
    // extra moves leaves it in place.
    if (freeboserObj)
        Destroy(freeboserObj->Owner());
    hold.Release();
    Log("0924.22 ReplaceChipsToPowerupsFromWatchAdSlot() --ready check: 4 ");
    // Must wait until the prize is delivered and reported; it then drops whatever is still
    // selected.
    GameController::Instance()->ClearSelectedBoosters();
    ControlAssistant::UnlockAllInput();
}

Routine SessionAssistant::DeliverVideoPrize()
{
    // Delivers one prize at most: the first flagged kind in the table's order ends the routine,
    // and extra moves are looked at only when there is none.
    for (const StartPowerup& kind : Powerups) {
        if (!kind.fromSlot || !(this->*kind.fromSlot))
            continue;
        TargetSlots targets;
        if (Ref<Slot> slot = targets.Draw())
            co_await Land(kind, freeboserObj, targets, slot, false, [this](Ref<SceneObject> icon, Ref<SceneObject> to) {
                return FlyToWithSimpleBezier(icon, to);
            });
        trackUseBooster(kind.booster);
        this->*kind.fromSlot = false;
        co_return;
    }
    if (!ExtraMovesSelected2 && !ExtraMovesSelected3)
        co_return;

    // Copied because the flag is cleared at the end while the choice is still needed. If both
    // flags are set, the two moves win and the other flag stays.
    const bool two = ExtraMovesSelected2;
    PlayUiSound(FlightSound);
    // The label stands in for a slot as the goal. The moves are added only after this wait, so the
    // counter changes once the icon has arrived.
    co_await Seconds(AnimationAssistant::main->FreeBoosterFlyToSlotFromMoves(freeboserObj->Owner(), MovesLabel()) +
                     LandingTime);
    ExtraBundle bundle;
    bundle.MovesCount = two ? 2 : 3;
    logic->ApplyGoods(bundle);
    trackUseBooster(two ? BoosterType::BonusMoves2 : BoosterType::BonusMoves3);
    (two ? ExtraMovesSelected2 : ExtraMovesSelected3) = false;
}

// Reports the use and ends the selection, but takes nothing from the stock, as a prize won by a
// video was not bought from it.
void SessionAssistant::trackUseBooster(BoosterType type)
{
    Log("trackUseBooster and DeselectBooster = {}", EnumName(type));
    Achievements::TrackUseBooster(type);
    GameController::Instance()->DeselectBooster(type);
    Match3AnalyiticsController::OnUseBooster(type);
}

float SessionAssistant::FlyToWithSimpleBezier(Ref<SceneObject> chip, Ref<SceneObject> targetSlot)
{
    chip->SetWorldRotation(RotationZ(0));
    const Vec3 from = chip->WorldPosition();
    const Vec3 to = targetSlot->WorldPosition();
    // Bends the path upward from above the start: 4 units for a target straight above or below, 6
    // for one to the side.
    const Vec3 control(from.x, from.y + (to.x == from.x ? 4 : 6), 0);
    const float shortest = to.y >= from.y ? 0.8f : 0.96f;
    // The distance is the straight line, not the curve. At speed 10, a distance of 2 gives 0.2 s,
    // raised to 0.8 when level or rising; 20 downward gives 2 s, cut to 1.92.
    const float duration = std::clamp(glm::distance(from, to) / _flySpeed, shortest, 2 * shortest);
    Log(" realDuration = {}", duration);
    // The duration is returned at once, and Land waits for that long instead of relying on the
    // callback.
    return Tweens::FollowPath(chip, SimpleBezierPath::GetPath(from, control, to, _waypointCount), duration)
        .SetEase(Ease::Linear)
        .OnComplete(FlyToWithSimpleBezierCallback)
        .Duration();
}

} // namespace Match3Engine
