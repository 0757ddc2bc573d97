/*
 * Moves a liquid level toward a limit over several frames and reports the movement through events.
 * FillIn changes the limit and starts the routine if none is running; a running one picks up the
 * new limit by itself, since it reads the field on each pass.
 */
#include "match3/elements/bottles/LiquidBottle.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(LiquidBottle, Component);

void LiquidBottle::Describe(TypeBuilder<LiquidBottle>& type)
{
    ENGINE_FIELDS(type, _capacity, speed);
}

void LiquidBottle::FillIn(float amount)
{
    // With a capacity of 12 and a limit of 10, adding 5 stops at 12.
    const float target = std::clamp(limit + amount, 0.f, _capacity);
    if (std::exchange(limit, target) != target && !std::exchange(_processing, true))
        StartRoutine(ProccesRoutine());
}

Routine LiquidBottle::ProccesRoutine()
{
    co_await Until(SessionAssistant::IsPlaying);
    ElementKit::PlaySound("colorbottle_filling");
    OnProccessingStart.Raise(this);
    while (progress != limit) {
        const float step = Time::Delta() * speed;
        // The last step lands exactly on the limit, which the loop's exact comparison needs.
        progress = std::abs(limit - progress) <= step ? limit : MoveTowards(progress, limit, step);
        OnProccesing.Raise(this);
        co_await NextFrame();
    }
    // Cleared before the events, so a handler may call FillIn and start the next run.
    _processing = false;
    OnProccessingFinish.Raise(this);
    if (Filled())
        OnFilled.Raise(this);
    else if (Emptied())
        OnEmptied.Raise(this);
}

std::string LiquidBottle::ToString() const
{
    return fmt::format(
        "{} Liquid: {}, FillingProgress: {}, FillingProgressLimit: {}, Capacity: {}, Filled: {}, Emptied: {}", Name(),
        reserved, progress, limit, _capacity, Filled(), Emptied());
}

} // namespace Match3Engine
