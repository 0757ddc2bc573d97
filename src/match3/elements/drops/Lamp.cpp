/*
 * Takes a carried piece from creation to its flight off the board. Locked against matches and
 * destruction, it leaves through `Update`, which starts `CollectChipFunction` once the piece rests
 * on a collector. `chip->destroing` and `_doubleCollectBlock` together keep `Update` from starting
 * a second collection while the first one waits.
 */
#include "match3/elements/drops/Lamp.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/data/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/Busy.h"
#include "match3/session/SessionAssistant.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Lamp, ChipElement);

void Lamp::Describe(TypeBuilder<Lamp>& type)
{
    ENGINE_FIELDS(type, divingDelay, divingPS);
    ENGINE_REQUIRED(type, _animation, sprites);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void Lamp::OnCreate()
{
    ChipElement::OnCreate();
    chip->SetLockDestroy(true);
    chip->SetLockMatch(true);
    chip->chipType = "Lamp";
    chip->powerId = 2;
    chip->bonus = Chip::BonusType::Bonus;
}

void Lamp::SetKind(int kind)
{
    chip->id = cId = kind;
    // The comparison serves as the index: false picks sprite 0, the lamp, and true picks sprite 1,
    // the milkshake.
    Sr->sprite = sprites.at(kind == ChipType::ChipMilkShake);
}

void Lamp::OnStart()
{
    StartRoutine(ShowBreathAnimationRoutine());
}

void Lamp::Update()
{
    if (!_doubleCollectBlock && !chip->destroing && CellKit::RestsOnCollector(*chip))
        StartRoutine(CollectChipFunction());
}

// A hit clears the mark of a piece whose art still shows, so `Update` can collect it later.
void Lamp::DestroyChipFunction()
{
    // Only a lamp that is diving already stays marked.
    chip->destroing = !chip->artRoot->IsActiveSelf() && CellKit::RestsOnCollector(*chip);
}

Routine Lamp::ShowBreathAnimationRoutine()
{
    for (;;) {
        co_await SessionAssistant::WaitFor(&SessionAssistant::CanIWait, static_cast<float>(Random::Range(4, 12)));
        showBreathAni();
    }
}

void Lamp::showBreathAni()
{
    _animation->Play("PendantShake");
}

void Lamp::PlayDiveAnimation()
{
    if (!divingPS)
        return;
    divingPS->SetActive(true);
    UIAnimationAssistant::PlayChildParticles(divingPS);
}

Routine Lamp::CollectChipFunction()
{
    if (std::exchange(chip->destroing, true))
        co_return;
    // A lamp that arrives with the last move still counts, and the turn ends only when its cell is free again.
    const BusyHold hold(Busy::processing);
    chip->artRoot->SetActive(false);
    PlayDiveAnimation();
    // With a `divingDelay` of 0.3 this waits 0.38 seconds.
    co_await Seconds(0.08f + divingDelay);
    // `Update` stays out for good from here, even if `DestroyChipFunction` clears `destroing`.
    _doubleCollectBlock = true;
    co_await Seconds(0.1f);

    const char* flight = cId == ChipType::ChipMilkShake ? "050_FlyMilkShake" : "0010_FlyChipPendant";
    // A piece that isn't collected gets no score and goes through `DestoryNow`; leaving the
    // routine also releases the busy hold.
    if (!ElementKit::Collect(*this, {.id = cId, .upScale = 1, .mouldName = flight})) {
        Log("<color=red>Error - Not Collect Juice!</color>");
        DestoryNow();
        co_return;
    }
    ElementKit::ShowScore(WorldPosition(), 3, 10000);
    ElementKit::PlaySound(Constants::JAM_BOTTOM_SOUND);
    co_await EndOfFrame();
    co_await Seconds(1);
    co_await CellKit::ConveyorStopped(chip);
    chip->ParentRemove();
    // `LampMiniLogic` counts cached lamps, so this lowers its field count while the object lives
    // on for another 1.5 seconds.
    FieldAssistant::RemoveCachedItem(this);
    Destroy(Owner(), 1.5f);
}

} // namespace Match3Engine
