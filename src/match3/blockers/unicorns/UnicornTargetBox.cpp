/*
 * Covers its cell and locks it together with the chip on it, and keeps a skeleton hidden until
 * `PlaySkeletonAnim` shows it and plays one clip.
 */
#include "match3/blockers/unicorns/UnicornTargetBox.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(UnicornTargetBox, Block);

void UnicornTargetBox::Describe(TypeBuilder<UnicornTargetBox>& type)
{
    ENGINE_REQUIRED(type, artCarrot, ChipSkeleton);
}

void UnicornTargetBox::OnCreate()
{
    // Stays hidden from creation on; `PlaySkeletonAnim` switches the same object back on.
    ChipSkeleton->Owner()->SetActive(false);
    Block::OnCreate();
}

void UnicornTargetBox::Initialize()
{
    CoverCell();
    slot->locked = true;
    // The cell may hold no chip, and then there is nothing more to lock.
    if (const Ref<Chip> chip = GetChip())
        chip->_lockDestroy = chip->_lockMatchNear = true;
}

void UnicornTargetBox::PlaySkeletonAnim() const
{
    ChipSkeleton->Owner()->SetActive(true);
    ElementKit::PlaySkeleton(ChipSkeleton, "rabbitjump_hat");
}

} // namespace Match3Engine
