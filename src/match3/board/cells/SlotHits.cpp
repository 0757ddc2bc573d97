// Which of the things on a cell a match, an explosion or a booster reaches.

#include "engine/scene/Time.h"
#include "match3/blockers/Block.h"
#include "match3/blockers/multicell/MultiBlockClearBox.h"
#include "match3/blockers/solid/Refrigerator.h"
#include "match3/blockers/unicorns/UnicornTargetBox.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/bottles/ColorBottle.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/covers/MinionAbility.h"
#include "match3/elements/covers/Shell.h"
#include "match3/elements/ice/IceChestnutAbility.h"
#include "match3/elements/lawnmower/Lawnmower.h"
#include "match3/elements/layers/BowTie.h"
#include "match3/elements/layers/Grass.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/elements/layers/Jam.h"
#include "match3/elements/layers/SodaWater.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/FlyFishBomb.h"
#include "player/BoosterType.h"

namespace Match3Engine {

using engine::Log;
namespace Time = engine::Time;

constexpr void (FlyFishBomb::*Retarget)(Ref<Slot>) = &FlyFishBomb::TryRetargeting;

bool Slot::IsCovered() const
{
    return GetAbility<HoneyAbility>() || GetAbility<MinionAbility>();
}
Ref<BowTie> Slot::ActiveBowTie() const
{
    return _bowtie && _bowtie->Owner()->IsActive() ? _bowtie : nullptr;
}

void Slot::ProcessMatch(bool /*near*/, bool /*destroyChip*/, bool ignoreFrame)
{
    if (std::exchange(_lastMatchFrame, Time::FrameCount()) == Time::FrameCount() && !ignoreFrame)
        return;
    const bool taken = (_block && _block->ProcessMatchIn()) || (_lock && _lock->ProcessMatchIn());
    if (const Ref<BowTie> bowTie = ActiveBowTie())
        bowTie->ProcessMatchIn();
    if (taken)
        return;

    if (const Ref<Chip> chip = GetChip()) {
        const int color = chip->id;
        if (chip->shell && chip->shell->ProcessMatchIn())
            return;
        if (chip->OnMatch() && !chip->LockMatchNear())
            for (const Position offset : straightSidesOffsets)
                if (const Ref<Slot> neighbour = FieldAssistant::main->GetSlot(x + offset.x, y + offset.y))
                    neighbour->ProcessMatchNear(color);
    }
    OnMatch();
}

void Slot::ProcessMatchNear(int nearId)
{
    if (_lastMatchFrame == Time::FrameCount() ||
        std::exchange(_lastMatchNearFrame, Time::FrameCount()) == Time::FrameCount())
        return;
    const bool taken =
        !IsCovered() && ((_block && _block->ProcessMatchNear(nearId)) || (_lock && _lock->ProcessMatchNear(nearId)));
    if (_bowtie)
        _bowtie->ProcessMatchNear(nearId);
    if (!taken)
        OnMatchNear(nearId);
}

bool Slot::DoMatchNear(int nearId)
{
    const Ref<Chip> chip = GetChip();
    return !chip || (chip->shell && chip->shell->ProcessMatchNear(nearId)) || !chip->friable ||
           chip->OnMatchNear(nearId);
}

void Slot::ProcessExplode()
{
    const bool covered = IsCovered();
    const bool takenByBlock = !covered && _block && _block->ProcessExplodeIn();
    const bool taken = takenByBlock || (!covered && _lock && _lock->ProcessExplodeIn());
    if (const Ref<BowTie> bowTie = takenByBlock ? _bowtie : ActiveBowTie())
        bowTie->ProcessExplodeIn();
    if (!taken)
        OnExplode();
}

bool Slot::DoExplode()
{
    if (const Ref<Chip> chip = GetChip())
        return chip->shell ? chip->shell->ProcessExplodeIn() : chip->OnExplode();
    if (!_sodaWater)
        return false;
    _sodaWater->SodaCrush();
    return true;
}

bool Slot::ProcessBooster(BoosterType booster)
{
    ++SessionAssistant::main->bombExplodeEventsCount;
    if (booster != BoosterType::WoodenSpoon)
        return booster == BoosterType::PastryBag || booster == BoosterType::CakeSpade;

    const bool covered = IsCovered();
    const Ref<Block> block = _block;
    const bool takenByBlock = !covered && block && block->ProcessExplodeIn();
    if (takenByBlock && block.Is<MultiBlockClearBox>())
        block.As<MultiBlockClearBox>()->ForceProcessExplodeIn();
    if (takenByBlock && block.Is<Refrigerator>())
        block.As<Refrigerator>()->ForceProcessExplodeIn();
    const bool taken = takenByBlock || (!covered && _lock && _lock->ProcessExplodeIn());
    if (_bowtie)
        _bowtie->ProcessExplodeIn();
    return taken || OnExplode();
}

void Slot::ProcessJamSpread()
{
    if (_jam)
        return;
    ContentAssistant::main->GetItem("JamSpread", WorldPosition());
    ProcessJamCreate();
}

void Slot::ProcessJamCreate()
{
    constexpr float SpreadSeconds = 0.4f;
    _jam = ContentAssistant::main->GetItem<Jam>("Jam", WorldPosition());
    _jam->Owner()->SetName(fmt::format("Jam_{}x{}", x, y));
    _jam->Owner()->SetParent(Owner());
    FieldAssistant::main->field->jam(x, y) = 1;
    _jam->SetLevel(1);
    _jam->slot = this;
    _jam->Initialize();
    InvokeOnBoard(
        [jam = _jam] {
            if (jam)
                jam->OnCreated();
        },
        SpreadSeconds);
    JamExtension::UpdateNearJam(this, 0);
}

int Slot::BlockerLevels() const
{
    const Ref<Shell> shell = GetShell();
    return (shell ? shell->power : 0) + (_lock ? _lock->power : 0) + (_block ? _block->level : 0);
}

int Slot::GetBlocksOnSlot() const
{
    const Ref<Chip> chip = GetChip();
    return (_grass ? _grass->level : 0) + BlockerLevels() + IsCovered() +
           (chip && chip->GetAbility<IceChestnutAbility>());
}

int Slot::GetBlocksExceptGrassOnSlot() const
{
    const Ref<Chip> chip = GetChip();
    return BlockerLevels() + (chip && (chip->GetAbility<HoneyAbility>() || GetAbility<MinionAbility>()));
}

bool Slot::IsSlotCanBeFocusedByPlane() const
{
    if (waitChip || _unicorn)
        return false;
    if (HasAbilities())
        return true;
    if (_block.Is<Lawnmower>() || _block.Is<ColorBottle>() || _block.Is<UnicornTargetBox>())
        return false;
    return _block || _lock || GetShell();
}

bool Slot::IsSlotWithShell() const
{
    if (!HasAbilities() && !_block && !_lock && !GetShell())
        return false;
    Log("{}GetAbility()>0 || this.GetBlock() || this.GetLock() || this.GetShell()  return true", Type().Name());
    return true;
}

void Slot::NotifiSlotChange()
{
    if (!OnSlotChanged.IsEmpty() && GetBlocksOnSlot() < 1)
        OnSlotChanged.Raise(this);
}

void Slot::NotifiSlotChangeFromChip()
{
    if (const Ref<Chip> chip = GetChip(); chip && chip->level < 1)
        OnSlotChanged.Raise(this);
}

void Slot::BindEvent(Ref<FlyFishBomb> flyFishBomb)
{
    OnSlotChanged.Add(&*flyFishBomb, Retarget);
}
void Slot::RemoveEvent(Ref<FlyFishBomb> flyFishBomb)
{
    OnSlotChanged.Remove(&*flyFishBomb, Retarget);
}

void Slot::setScoreNum()
{
    constexpr int Score = 60;
    if (const Ref<Chip> chip = GetChip())
        HUDController::SetScorePopup(WorldPosition(), Score, chip->id);
}

} // namespace Match3Engine
