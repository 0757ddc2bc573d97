/*
 * Runs a chip that answers a hit by freezing itself and is collected once it rests on a collector.
 * A hit passes through DoExplode and Freeze to FreezeRoutine, while Update looks for the
 * collector. The three flags decide which routine may start, and _selfFreeze outlasts the freeze
 * until DoFocused clears it.
 */
#include "match3/elements/ice/IceMushroom.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/ice/Freezing.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/Busy.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(IceMushroom, Chip);

void IceMushroom::Describe(TypeBuilder<IceMushroom>& type)
{
    ENGINE_REQUIRED(type, _processParticles);
}

void IceMushroom::OnCreate()
{
    Chip::OnCreate();
    FieldAssistant::CacheItem(this);
}

void IceMushroom::OnDestroy()
{
    Chip::OnDestroy();
    FieldAssistant::RemoveCachedItem(this);
}

void IceMushroom::Update()
{
    Chip::Update();
    if (!_collecting && !_selfFreeze && !_processing && CellKit::RestsOnCollector(*this))
        StartRoutine(CollectRoutine());
}

bool IceMushroom::DoExplode()
{
    Freeze();
    return true;
}

void IceMushroom::Freeze()
{
    // The exchange is tested last, so a call refused by the other flags leaves _selfFreeze as it
    // was.
    if (!_processing && !_collecting && !std::exchange(_selfFreeze, true))
        StartRoutine(FreezeRoutine());
}

Routine IceMushroom::FreezeRoutine()
{
    _processing = true;
    _processParticles->Play();
    const BusyHold hold{Busy::animate, Busy::matching};
    co_await Seconds(0.1f);

    _processParticles->Stop();
    Freezing::ShowFrost(WorldPosition());
    Freezing::FreezeChip(this);
    _processing = false;
}

Routine IceMushroom::CollectRoutine()
{
    const BusyHold untilReported(Busy::processing);
    _processParticles->Play();
    _collecting = matching = true;
    co_await Seconds(0.1f);

    // A refusal is only logged: the sound, the reset of matching and TakeOff follow either way.
    if (!ElementKit::Collect(*this, {.id = id, .upScale = 1}))
        LogError("Not collect ice mushroom!");
    ElementKit::PlaySound(Constants::JAM_BOTTOM_SOUND);
    matching = false;
    CellKit::TakeOff(this);
}

} // namespace Match3Engine
