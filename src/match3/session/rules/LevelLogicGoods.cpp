// Carrying out what the player buys or wins during a level.
#include "match3/session/rules/LevelLogic.h"

#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "match3/blockers/countdown/CountdownBombIcePackMiniLogic.h"
#include "match3/blockers/countdown/CountdownBombMiniLogic.h"
#include "match3/blockers/creatures/LizardMiniLogic.h"
#include "match3/blockers/creatures/StoneGolemMiniLogic.h"
#include "match3/blockers/unicorns/UnicornMiniLogic.h"
#include "match3/board/cells/Slot.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UILevelProgressPanel.h"
#include "match3/session/SessionAssistant.h"
#include "player/BoosterType.h"
#include "social/Achievements.h"

using namespace engine;

namespace Match3Engine {
namespace {

// Each kind in the bundle is reported once, whatever its count: a bundle with three bombs and no
// rainbow makes one `Bomb_Square` call and no `Bomb_Rainbow` call.
void ReportBoosters(const ExtraBundle& bundle)
{
    if (bundle.Bomb_SquareCount > 0)
        Log("TrackUseBooster(BoosterType.Bomb)");
    for (const auto& [count, booster] : {std::pair{bundle.Bomb_SquareCount, BoosterType::Bomb_Square},
                                         {bundle.OvenMittenCount, BoosterType::OvenMitten},
                                         {bundle.Bomb_FishFlyCount, BoosterType::Bomb_FishFly},
                                         {bundle.RainbowCount, BoosterType::Bomb_Rainbow},
                                         {bundle.WoodenSpoonCount, BoosterType::WoodenSpoon}}) {
        if (count > 0)
            Achievements::TrackUseBooster(booster);
    }
}

/// Turns `count` random chips into special ones, noting in `cells` those that will change after the delay.
void PlacePowerups(BombType kind, int count, float delay, FieldAssistant::SlotList& cells)
{
    const auto field = FieldAssistant::main;
    const bool rainbow = kind == BombType::Bomb_Rainbow;
    for (int i = 0; i < count; ++i) {
        // With a delay the replacement is a routine that gets `cells` to fill. Without one the
        // chip is replaced at once and `cells` is left as it was.
        if (delay > 0)
            StartOnBoard(rainbow ? field->ReplaceRandomChipToRainbow(&cells, delay)
                                 : field->ReplaceRandomChipToPowerup(kind, true, delay, &cells));
        else if (rainbow)
            field->ReplaceRandomChipToRainbow();
        else
            field->ReplaceRandomChipToPowerup(kind, true);
    }
}

// Boosters that are kept for later go through here instead of onto the board. The stock changes
// before the button is refreshed, and a count of zero or less touches neither.
void AddToStock(BoosterType booster, int count)
{
    if (count <= 0)
        return;
    GameController::Instance()->AddBooster(booster, count);
    HUDController::RefreshBoosterButton(booster);
}

// `bombs` is null when the level lacks that logic. The session is told to continue only if the
// bombs had failed, and the flag is cleared first so that it doesn't resume with the failure still
// set.
template <class BombLogic>
void ProlongCountdown(Ref<BombLogic> bombs, int moves)
{
    if (!bombs)
        return;
    bombs->AddCountdown(moves);
    if (bombs->IsFailed()) {
        bombs->SetIsFailed(false);
        SessionAssistant::main->ContinueSession();
    }
}

// Does nothing unless the goods are of type `Return` and the level has the matching creature
// logic, so callers can try one kind after another.
template <class Return, class Creatures>
void SendBack(const Goods& goods, const LevelLogic& level, void (Creatures::*moveDown)(int))
{
    const auto* steps = dynamic_cast<const Return*>(&goods);
    const Ref<Creatures> creatures = level.GetMiniLogic<Creatures>();
    if (!steps || !creatures)
        return;
    (*creatures.*moveDown)(steps->Count);
    // The failure flag is read after the move and not cleared here: the session goes on only if
    // the creature logic itself no longer reports a failure.
    if (!creatures->IsFailed())
        SessionAssistant::main->ContinueSession();
}

} // namespace

// True means a bundle, time or moves were applied. Null gives false, and so do goods passed to
// `ReturnCreatures`, even when creatures were moved. `replaceObject` and `deletime` matter to
// bundles alone.
bool LevelLogic::ApplyGoods(const Goods* goods, Objects* replaceObject, float deletime)
{
    if (!goods)
        return false;
    if (const auto* bundle = dynamic_cast<const ExtraBundle*>(goods)) {
        ApplyBundle(*bundle, replaceObject, deletime);
    } else if (const auto* time = dynamic_cast<const ExtraTime*>(goods)) {
        AddTime(static_cast<float>(time->Count));
    } else if (const auto* moves = dynamic_cast<const ExtraMoves*>(goods)) {
        Log("AddMove ApplyGoods --");
        StartRoutine(AddMove(moves->Count));
    } else {
        ReturnCreatures(*goods);
        return false;
    }
    return true;
}

void LevelLogic::ApplyBundle(const ExtraBundle& bundle, Objects* replaceObject, float deletime)
{
    ReportBoosters(bundle);
    if (bundle.ReturnCountdownBombMovesCount > 0)
        ReturnCountdownBombMoves(bundle.ReturnCountdownBombMovesCount);

    // One list serves all three calls, so the caller gets the changed cells of every kind
    // together. It stays empty when `deletime` is zero or less.
    FieldAssistant::SlotList cells;
    PlacePowerups(BombType::Bomb_Square, bundle.Bomb_SquareCount, deletime, cells);
    PlacePowerups(BombType::Bomb_FishFly, bundle.Bomb_FishFlyCount, deletime, cells);
    PlacePowerups(BombType::Bomb_Rainbow, bundle.RainbowCount, deletime, cells);
    if (replaceObject)
        std::ranges::transform(cells, std::back_inserter(*replaceObject), &Slot::Owner);

    AddToStock(BoosterType::OvenMitten, bundle.OvenMittenCount);
    AddToStock(BoosterType::WoodenSpoon, bundle.WoodenSpoonCount);

    // Copied out of the bundle because the delayed call below may run after the reference has
    // gone.
    const int moves = bundle.MovesCount;
    // A timed session takes `TimeAdd` at once and ignores `MovesCount`; other sessions do the
    // reverse. With 5 moves and a `deletime` of 1.5, the moves label joins the caller's list and
    // `AddMove(5)` starts 1.5 seconds later.
    if (_timerSession) {
        AddTime(bundle.TimeAdd);
    } else if (deletime <= 0) {
        Log("AddMove ApplyGoods 00 ");
        StartRoutine(AddMove(moves));
    } else {
        if (replaceObject && moves > 0)
            replaceObject->push_back(HUDController::Instance()->ProgressPanel->MovesCountLabel->Owner());
        CallLater(deletime, [this, moves] {
            Log("AddMove ApplyGoods 000 ");
            StartRoutine(AddMove(moves));
        });
    }
}

// Ice packs take precedence: if the level has their logic, the plain countdown bombs are not
// prolonged.
void LevelLogic::ReturnCountdownBombMoves(int moves)
{
    if (const auto icePacks = GetMiniLogic<CountdownBombIcePackMiniLogic>())
        ProlongCountdown(icePacks, moves);
    else
        ProlongCountdown(GetMiniLogic<CountdownBombMiniLogic>(), moves);
}

// The new total decides, not the amount added: with -2 seconds left, adding 1 gives -1 and the
// session is not continued, while adding 15 gives 13 and it is.
void LevelLogic::AddTime(float seconds)
{
    SetTimeLeft(TimeLeft() + seconds);
    if (TimeLeft() > 0)
        SessionAssistant::main->ContinueSession();
}

void LevelLogic::ReturnCreatures(const Goods& goods)
{
    SendBack<ReturnLizards>(goods, *this, &LizardMiniLogic::MoveLizardsDown);
    SendBack<ReturnUnicorns>(goods, *this, &UnicornMiniLogic::MoveUnicornsDown);
    SendBack<ReturnStoneGolems>(goods, *this, &StoneGolemMiniLogic::MoveStoneGolemsDown);
}

} // namespace Match3Engine
