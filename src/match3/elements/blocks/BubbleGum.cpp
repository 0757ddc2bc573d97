/*
 * Runs the gum from its first level to its end. Each accepted hit in `TryCrush` takes a level and
 * shows the matching clip. At zero the gum is either collected and removed at once, or
 * `FullBubbleGumDestoryRoutine` sets off the cells around it and removes it afterwards.
 */
#include "match3/elements/blocks/BubbleGum.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/elements/CellKit.h"
#include "match3/session/Busy.h"

using namespace engine;

namespace Match3Engine {

namespace {

/// The highest level that has an animation of its own, and the stage in which the ripe gum wobbles.
constexpr int FirstAnimatedLevel = 2;
constexpr int Wobbling = 100;
constexpr float StageSeconds = 0.4f;

} // namespace

ENGINE_TYPE(BubbleGum, Block);

void BubbleGum::Describe(TypeBuilder<BubbleGum>& type)
{
    ENGINE_REQUIRED(type, ChipSkeletonArt);
}

void BubbleGum::Initialize()
{
    Block::Initialize();
    sr->SetSortingOrder(40);
    if (level <= FirstAnimatedLevel)
        PlaySkeletonAnim(level);
}

bool BubbleGum::ProcessMatchNear(int /*nearId*/)
{
    TryCrush();
    // Reports the match as handled even when `TryCrush` has ignored it.
    return true;
}

void BubbleGum::TryCrush()
{
    if (level < 1 || !TakeEvent())
        return;
    ElementKit::PlaySound(Constants::GRASS_CRUSH_SOUND);
    LoseLevel();
    if (level > 0) {
        ElementKit::ShowEffect(*this, "StoneCrush1");
        // Higher levels share the clip of level 2: a hit at level 4 leaves 3 and plays "2", while
        // a hit at level 2 leaves 1 and plays "1".
        PlaySkeletonAnim(std::min(level, FirstAnimatedLevel));
    } else {
        const bool taken = ElementKit::Collect(*this, {.id = ChipType::BubbleGum});
        ElementKit::ShowScore(WorldPosition(), 3, taken ? 1500 : 50);
        if (taken)
            Remove();
        else
            StartRoutine(FullBubbleGumDestoryRoutine());
    }
    HitBowTie();
}

void BubbleGum::PlaySkeletonAnim(int stage)
{
    Log("{}", stage);
    // Drops a wobble that is still due from stage 1, which would otherwise cut into the clip
    // started now.
    CancelCalls();
    ElementKit::PlaySkeleton(ChipSkeletonArt, stage == Wobbling ? "1_loop" : std::to_string(stage), stage == Wobbling);
    if (stage == 1)
        CallLater(StageSeconds, [this] { PlaySkeletonAnim(Wobbling); });
}

Routine BubbleGum::FullBubbleGumDestoryRoutine()
{
    // Lives as long as the coroutine, so the session stays busy through the waits too.
    const BusyHold hold(Busy::processing);
    PlaySkeletonAnim(0);
    co_await Seconds(StageSeconds);
    ElementKit::ShowEffect(*this, "StoneCrush2");
    for (const Position offset : CellKit::Ring) {
        // The ring begins with the gum's own cell. A hit that comes back to the gum from there
        // finds its level at 0 and does nothing. Offsets without a cell are passed over without a
        // pause, so a full ring takes 9 times 0.05 seconds.
        if (const Ref<Slot> cell = CellKit::CellAt(*slot, offset)) {
            Log("{},{}", cell->x, cell->y);
            cell->ProcessExplode();
            co_await Seconds(0.05f);
        }
    }
    Log("Stone: 等待 动画播放完毕再销毁");
    Remove();
}

void BubbleGum::Remove()
{
    UncoverCell();
    slot->gravity = true;
    Destroy(Owner());
}

} // namespace Match3Engine
