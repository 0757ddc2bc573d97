/*
 * Answers an accepted hit with a clip and, 0.45 seconds later, with a letter for the goal.
 * `TryCrush` and `BombExplodeInForceTryCrush` both ask `RefusesHit` and start `NuggetCrushing`,
 * which ends in `StartCollect`. Once `CloseMailbox` has set `IsClosed`, new hits are refused and
 * letters still waiting are dropped.
 */
#include "match3/elements/blocks/Mailbox.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/session/Busy.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Mailbox, Block);

void Mailbox::Describe(TypeBuilder<Mailbox>& type)
{
    ENGINE_REQUIRED(type, _animation, fxObj, mailboxFrontObj, mailboxClosedObj);
}

ENGINE_TYPE(MailboxCollect, Component);

void Mailbox::Initialize()
{
    OccupyCell();
    _animation->Play("MailBox");
}

bool Mailbox::RefusesHit(bool whileCrushing) const
{
    const bool refused = IsClosed || isDestroying || (whileCrushing && isCrushing);
    if (refused)
        Log("事件一致性 正在 crushing 正在 销毁 。。。");
    return refused;
}

void Mailbox::TryCrush()
{
    if (RefusesHit(true))
        return;
    NoteEvent();
    StartRoutine(NuggetCrushing());
}

void Mailbox::BombExplodeInForceTryCrush()
{
    // Unlike `TryCrush`, this neither asks for `isCrushing` nor notes the event.
    if (!RefusesHit(false))
        StartRoutine(NuggetCrushing());
}

Routine Mailbox::NuggetCrushing()
{
    // Held until `StartCollect` has returned, so the session does not settle before the letter is
    // counted.
    const BusyHold untilReported(Busy::processing);
    ElementKit::PlaySound(Constants::BREAD_COLLECT_SOUND);
    _animation->Play("MailBox");
    co_await Seconds(0.45f);
    StartCollect();
}

void Mailbox::StartCollect()
{
    // Asked again because the mailbox may have closed during the wait.
    if (IsClosed || isDestroying)
        return Log("移除检查，不然有概率导致收集目标缺失");
    --level;
    const bool taken =
        ElementKit::Collect(*this, {.id = ChipType::Mailbox, .upScale = 1, .mouldName = "052_FlyMailFromMailbox"});
    ElementKit::ShowScore(WorldPosition(), 3, taken ? 1500 : 15);
    ElementKit::ShowEffect(*this, "StarTap");
    isCrushing = false;
}

void Mailbox::CloseMailbox()
{
    if (IsClosed)
        return;
    _animation->Play("MailBox_Off");
    // Set before the slot announces its change, so that whoever reads the level in response finds
    // 0.
    level = 0;
    slot->NotifiSlotChange();
    IsClosed = true;
    mailboxClosedObj->SetActive(true);
    mailboxFrontObj->SetActive(false);
    CallLater(0.1f, [this] { fxObj->SetActive(true); });
}

} // namespace Match3Engine
