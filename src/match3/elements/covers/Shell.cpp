/*
 * Covers a chip with ice whose power falls by one with each hit that counts. `SetChip` attaches
 * the shell, saves the chip's settings and locks it; `SetPower` picks the art and decides whether
 * the chip may match. Hits go through `TryDestroyFunction`, and at power 0 `Release` hands the
 * settings back, reports the goal and destroys the shell.
 */
#include "match3/elements/covers/Shell.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr int UnmatchablePower = 4;

}

ENGINE_TYPE(Shell, Component);

void Shell::Describe(TypeBuilder<Shell>& type)
{
    ENGINE_FIELDS(type, iceSpritesEffect);
    ENGINE_REQUIRED(type, iceSpritesBack, iceSpritesFront, iceSrBack, iceBodySr, CrushSoundName);
}

void Shell::OnCreate()
{
    FieldAssistant::CacheItem(this);
    _eventCountBorn = SessionAssistant::EventCount();
}

void Shell::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
}

void Shell::SetChip(Ref<Chip> chip)
{
    _chip = chip;
    Owner()->SetParent(chip->shellRoot ? chip->shellRoot : chip->Owner(), Keep::Local);
    Initialize();
}

void Shell::Initialize()
{
    if (!_chip)
        return;
    // A chip without a slot counts as row 0. In row 3 an order of 5 becomes 5 - 3 + 11 = 13, so
    // higher rows get lower orders.
    const int row = _chip->GetSlot() ? _chip->Y() : 0;
    iceBodySr->SetSortingOrder(iceBodySr->SortingOrder() - row + 11);
    // Must come before the locks, or `Release` would restore them.
    _defChip.Set(_chip);
    SetNewShelledChip();
}

void Shell::SetNewShelledChip()
{
    _chip->SetLockDestroy(true);
    _chip->SetLockSwap(true);
    _chip->SetLockReplace(true);
    UpdateMatchLock();
}

void Shell::UpdateMatchLock()
{
    // When power falls from 4 to 3, the chip gets back its own earlier match setting, which may
    // itself be locked.
    _chip->SetLockMatch(power >= UnmatchablePower || _defChip._lockMatch);
}

void Shell::SetPower(int newPower)
{
    power = std::max(newPower, 0);
    // Power 1 uses index 0 of the art, so power 0 has none; the chip's match setting is then left
    // to `Release`.
    if (power < 1)
        return;
    iceSrBack->sprite = ElementKit::ArtAt(iceSpritesBack, power - 1);
    iceBodySr->sprite = ElementKit::ArtAt(iceSpritesFront, power - 1);
    if (_chip)
        UpdateMatchLock();
}

bool Shell::ProcessMatchIn()
{
    TryDestroyFunction();
    return true;
}

bool Shell::ProcessMatchNear(int /*nearId*/)
{
    return _chip && _chip->friable && ProcessMatchIn();
}

void Shell::TryDestroyFunction()
{
    if (power <= 0 || !CellKit::TakeEvent(_eventCountBorn))
        return;
    SetPower(power - 1);
    ElementKit::ShowEffect(*this, power == 1 ? "IceCrush1" : Constants::ICE_CRUSH_EFFECT);
    ElementKit::PlaySound(CrushSoundName);
    if (power == 0)
        Release();
}

void Shell::Release()
{
    // Whether the chip falls is none of the shell's business.
    _defChip._lockGravity = _chip->_lockGravity;
    _defChip.Restore(_chip);
    // Only the shell that the chip points to clears the pointer and wakes the bomb.
    if (_chip->shell == this) {
        _chip->shell = nullptr;
        CellKit::WakeBomb(_chip);
    }
    const bool taken = ElementKit::Collect(*this, {.id = ChipType::IceShell, .mouldName = "ice_collect"});
    ElementKit::ShowScore(WorldPosition(), ChipSet::GetRandomSimpleChipId(), taken ? 1500 : 15);
    CellKit::HitBowTie(_chip->GetSlot());
    Destroy(Owner());
}

} // namespace Match3Engine
