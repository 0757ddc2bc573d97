/*
 * Breaks gold off a nugget one hit at a time. Both entry points meet in Hit, which starts
 * NuggetCrushing; after the shake, StartCollect lowers the level, reports the piece and either
 * accepts hits again or starts the removal. Busy holds keep the session waiting through both
 * routines.
 */
#include "match3/blockers/solid/Nugget.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/cells/Slot.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Nugget, Block);

void Nugget::Describe(TypeBuilder<Nugget>& type)
{
    ENGINE_REQUIRED(type, _animation, goldSlots, fxObj);
}

void Nugget::Initialize()
{
    OccupyCell();
    ResetVisibleGoldOnNugget();
    _animation->Play("NuggetIdle");
}

void Nugget::BombExplodeInForceTryCrush()
{
    // Skips the same-event test, so a blast can count again within one event, though not during a
    // crush or the removal.
    Hit(false);
}

void Nugget::TryCrush()
{
    Hit(WasHitThisEvent());
}

void Nugget::Hit(bool refused)
{
    if (refused || isCrushing || isDestroying)
        return Log("事件一致性 正在 crushing 正在 销毁 。。。");
    NoteEvent();
    StartRoutine(NuggetCrushing());
}

Routine Nugget::NuggetCrushing()
{
    // This piece may win the level on its last move.
    const BusyHold hold{Busy::processing};
    isCrushing = true;
    ElementKit::PlaySound("papercranebottleopen");
    _animation->Play("NuggetShake");
    _animation->Queue("NuggetIdle");
    co_await Seconds(0.45f);
    StartCollect();
}

void Nugget::StartCollect()
{
    constexpr int Skins = 6;
    if (isDestroying)
        return Log("移除检查，不然有概率导致收集目标缺失");
    // Comes before the three uses of level below, which all need the lowered value.
    LoseLevel();
    ResetVisibleGoldOnNugget();
    // The skin follows the remaining level and wraps round: 5 left gives child 5, 6 left gives
    // child 0.
    const bool counted = ElementKit::Collect(
        *this,
        {.id = ChipType::GoldFromNugget, .upScale = 1, .mouldName = "FlyGoldFromNugget", .childID = level % Skins});
    ElementKit::ShowScore(WorldPosition(), 3, counted ? 1500 : 15);
    ElementKit::ShowEffect(*this, "StarTap");
    if (level < 1) {
        // Set before isCrushing is cleared, so no hit slips in between the last piece and the
        // removal.
        isDestroying = true;
        fxObj->SetActive(false);
        StartRoutine(destoryNugget());
    }
    isCrushing = false;
}

void Nugget::ResetVisibleGoldOnNugget() const
{
    // Hides the slots from the level upwards: at level 2 with 5 slots, 2, 3 and 4 go dark. It
    // never switches one on.
    for (int i = std::max(level, 0); i < std::ssize(goldSlots); ++i)
        goldSlots[i]->SetActive(false);
}

namespace {

/// Gives the hold back a frame later, once the refill has seen the open cell and taken the board over.
Routine KeepUntilRefill(BusyHold /*hold*/)
{
    co_await Seconds(0);
}

} // namespace

Routine Nugget::destoryNugget()
{
    // The player's turn waits for the cell: it opens only when the nugget is gone.
    BusyHold hold{Busy::processing};
    co_await Seconds(0.75f);
    _animation->Play("Nuggetdisappear");
    co_await Seconds(1.5f);
    slot->gravity = true;
    Destroy(Owner());
    // The hold moves into a routine on the board, since the nugget's own object has just been
    // given up for destruction.
    StartOnBoard(KeepUntilRefill(std::move(hold)));
}

Routine Nugget::ShowBreathAnimationRoutine()
{
    while (true) {
        // The pause begins once the board is quiet, and the loop has no end of its own.
        co_await Until([] { return SessionAssistant::main->CanIWait(); });
        co_await Seconds(Random::Range(4, 12));
    }
}

} // namespace Match3Engine
