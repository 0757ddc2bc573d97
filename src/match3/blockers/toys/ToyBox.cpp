/*
 * Takes one layer off a present per accepted hit, then opens it and removes it from the board.
 * Explosions and nearby matches both end in Attack, which lowers the level at once and leaves the
 * visible part to a routine. The processing flag turns away further hits while that routine runs.
 */
#include "match3/blockers/toys/ToyBox.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/chips/ChipArtResources.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/records/CellData.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(ToyBox, Chip);

void ToyBox::Describe(TypeBuilder<ToyBox>& type)
{
    ENGINE_REQUIRED(type, _toyRenderer, _boxRenderer);
}

void ToyBox::Initialize(const CellData& cell)
{
    constexpr int MaxPower = 3;
    _processing = false;
    _eventCountBorn = SessionAssistant::EventCount();
    _toyInside = cell.toyInside;
    // Level 0 still needs a hit, so a box takes one hit more than its level: at 3 it opens on the
    // fourth.
    _powerLevel = std::clamp(cell.toyBoxPowerLevel, 0, MaxPower);
    const auto art = Assets::Load<ToyBoxResources>("Match3/ToyBoxResources");
    _boxLevelSprites.clear();
    // Indexed by level, so ShowPower can look up any level from 0 to the starting one, but not the
    // -1 of an opened box.
    for (int power = 0; power <= _powerLevel; ++power)
        _boxLevelSprites.push_back(art->GetBoxByID(power));
    ShowPower();
}

bool ToyBox::DoClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref<ToyBox>(this));
    return true;
}

bool ToyBox::Attack()
{
    // TakeEvent comes last, so a hit refused for another reason never reaches it.
    if (_processing || _powerLevel < 0 || !CellKit::TakeEvent(_eventCountBorn))
        return false;
    _processing = true;
    StartRoutine(--_powerLevel < 0 ? OpenRoutine() : HitRoutine());
    return true;
}

void ToyBox::ShowPower() const
{
    _toyRenderer->Owner()->SetActive(false);
    _boxRenderer->sprite = _boxLevelSprites.at(_powerLevel);
}

Routine ToyBox::HitRoutine()
{
    const BusyHold hold{Busy::matching};
    ElementKit::ShowEffect(*this, "RedBoxCrash");
    co_await Seconds(0.1f);
    ShowPower();
    _processing = false;
}

// Leaves the processing flag set, for no hit may count from here on. A toy that is collected goes
// without the crush sound and clip; a box with no toy, or whose collecting fails, plays both
// before it is taken off.
Routine ToyBox::OpenRoutine()
{
    const BusyHold hold{Busy::matching};
    if (!_toyInside ||
        !ElementKit::Collect(*this, {.id = ChipType::ToyBox, .upScale = 1, .mouldName = "340_ToyDuckCollect"})) {
        ElementKit::PlaySound("ChipCrush");
        co_await CellKit::AwaitDestroyClip(this);
    }
    CellKit::TakeOff(this);
}

} // namespace Match3Engine
